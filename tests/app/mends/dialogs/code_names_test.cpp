// No text that a user reads holds a name from the code, such as "dentry::builder::date" where a card means "date".
// The texts, captions, labels and cards are read where they are written, in the sources above the platform layer
// (whose own strings are Qt's); the cards, the menu and the help also as the program ships them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/res/menu.h"
#include "dentry/cards/card_file.h"
#include "platform/base/paths.h"
#include "platform/desktop/help_book.h"

namespace app {
namespace {

// A name qualified by its namespace or class, as only code writes it.
const std::regex kCodeName(R"(\b[A-Za-z_]\w*::~?[A-Za-z_])");

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// The string literals of a C++ source, with their escapes as written, passing over comments and characters.
std::vector<std::string> literalsOf(std::string_view code) {
    std::vector<std::string> literals;
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code.substr(at, 2) == "//") {
            at = code.find('\n', at);
        } else if (code.substr(at, 2) == "/*") {
            at = code.find("*/", at) + 1;
        } else if (code.substr(at, 3) == "R\"(" && (at == 0 || !std::isalnum(code[at - 1]))) {
            const std::size_t end = code.find(")\"", at);
            literals.emplace_back(code.substr(at + 3, end - at - 3));
            at = end + 1;
        } else if (code[at] == '"' || code[at] == '\'') {
            const char quote = code[at];
            const std::size_t start = ++at;
            while (at < code.size() && code[at] != quote) at += code[at] == '\\' ? 2 : 1;
            if (quote == '"') literals.emplace_back(code.substr(start, at - start));
        }
        if (at == code.npos) break;
    }
    return literals;
}

std::vector<std::string> writtenTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
        const std::filesystem::path& path = entry.path();
        if (path.string().starts_with(SOURCE_FOLDER "/platform/")) continue;
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        for (std::string& literal : literalsOf(contentsOf(path)))
            texts.push_back(path.lexically_relative(SOURCE_FOLDER).string() + ": " + literal);
    }
    return texts;
}

std::vector<std::string> shippedCards() {
    std::vector<std::string> texts;
    for (const auto& [dialog, cards] :
         dentry::ReadQCardFile(platform::joinPath(platform::shippedFolder(), "TOLBCARD.HLP")))
        for (const dentry::HintCard& card : cards) texts.push_back(card.text);
    return texts;
}

void addMenu(const std::vector<platform::MenuItem>& items, std::vector<std::string>& texts) {
    for (const platform::MenuItem& item : items) {
        texts.push_back(item.text);
        addMenu(item.items, texts);
    }
}

std::vector<std::string> menuTexts() {
    std::vector<std::string> texts;
    addMenu(res::frameMenu(), texts);
    for (const dentry::HintCard& card : res::toolbarCards()) texts.push_back(card.text);
    return texts;
}

std::vector<std::string> helpTexts() {
    std::vector<std::string> texts;
    const platform::HelpBook book;
    for (const platform::HelpTopic& topic : book.topics()) {
        texts.push_back(topic.title);
        std::istringstream lines(topic.markdown);
        for (std::string line; std::getline(lines, line);) texts.push_back(topic.name + ": " + line);
    }
    return texts;
}

TEST(CodeNames, AreInNoTextTheUserReads) {
    struct Source {
        const char* name;
        std::vector<std::string> (*texts)();
        std::size_t atLeast;  // so that a source that went missing is seen
    };
    for (const Source& source :
         {Source{"the written texts", writtenTexts, 5000}, Source{"the cards", shippedCards, 500},
          Source{"the menu", menuTexts, 60}, Source{"the help", helpTexts, 1000}}) {
        SCOPED_TRACE(source.name);
        const std::vector<std::string> texts = source.texts();
        EXPECT_GE(texts.size(), source.atLeast);
        for (const std::string& text : texts) EXPECT_FALSE(std::regex_search(text, kCodeName)) << text;
    }
}

}  // namespace
}  // namespace app
