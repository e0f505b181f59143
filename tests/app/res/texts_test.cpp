// Texts are told apart by their numbers alone (two texts with one number compare equal), and every text lives in one
// namespace, so neither a number nor a name may be given twice. The headers are read, since constants cannot be
// walked; a header that no file includes alongside another would otherwise hide a clash until somebody did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

struct Definition {
    std::string name;
    std::string header;
};

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

TEST(Texts, NoTwoShareANumberOrAName) {
    const std::regex definition(R"(\bMsg\s+(\w+)\s*\{\s*(-?\d+)\s*,)");
    std::map<int, Definition> byNumber;
    std::map<std::string, std::string> byName;
    for (const auto& entry : std::filesystem::directory_iterator(TEXTS_FOLDER)) {
        const std::string header = entry.path().filename().string();
        const std::string contents = contentsOf(entry.path());
        for (std::sregex_iterator found(contents.begin(), contents.end(), definition), end; found != end; ++found) {
            const std::string name = (*found)[1];
            const int number = std::stoi((*found)[2]);
            EXPECT_GT(number, 0) << name << " in " << header << ": 0 is the number of no text";
            const auto [numbered, newNumber] = byNumber.try_emplace(number, Definition{name, header});
            EXPECT_TRUE(newNumber) << name << " in " << header << " has the number of " << numbered->second.name
                                   << " in " << numbered->second.header;
            const auto [named, newName] = byName.try_emplace(name, header);
            EXPECT_TRUE(newName) << name << " is in both " << header << " and " << named->second;
        }
    }
    EXPECT_GT(byNumber.size(), 800u) << "the texts were not found";
}

// A text written with its number anywhere else, as {1400, "Out Of Memory"}, escapes the test above.
TEST(Texts, AreNumberedOnlyWithTheOtherTexts) {
    const std::regex numberedText(R"(\{\s*\d+\s*,\s*"[^"]+"\s*\})");
    const std::filesystem::path texts = std::filesystem::path(TEXTS_FOLDER);
    int read = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(APP_FOLDER)) {
        const std::filesystem::path& path = entry.path();
        if (!entry.is_regular_file() || path.parent_path() == texts) continue;
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        ++read;
        const std::string contents = contentsOf(path);
        std::smatch found;
        EXPECT_FALSE(std::regex_search(contents, found, numberedText)) << path << ": " << found.str();
    }
    EXPECT_GT(read, 300) << "the sources were not found";
}

}  // namespace
