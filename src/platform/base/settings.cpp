/*
 * Reads and writes settings files made of [section] headings and key=value lines. Each call loads
 * the whole file into a list of lines, does one lookup or change on it, and after a change
 * replaces the whole file, so nothing is kept between calls. Lines that a change does not concern,
 * such as notes, are written back in their old order. Sections and keys are matched ignoring case,
 * and the first match counts.
 */
#include "platform/base/settings.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace platform {
namespace {

bool isHeading(std::string_view line) {
    return trimmed(line).starts_with('[');
}

std::string headingOf(std::string_view section) {
    return "[" + std::string(section) + "]";
}

class SettingsFile {
public:
    explicit SettingsFile(std::string_view name)
        : path_(isAbsolutePath(name) ? std::string(name) : joinPath(settingsFolder(), name)) {
        const auto contents = readFile(path_);
        // A missing file is simply empty and the first save makes it. One that exists but cannot
        // be read also looks empty, so it is marked and save refuses to replace it.
        unreadable_ = !contents && fileExists(path_);
        if (!contents) return;
        for (const std::string_view line : splitLines(*contents)) lines_.emplace_back(line);
    }

    std::optional<std::string> value(std::string_view section, std::string_view key) {
        const auto [begin, end] = find(section);
        const Line line = find(begin, end, key);
        if (line == end) return std::nullopt;
        // Cut at the first equals sign, so "path=a=b" gives "a=b". A key with nothing after the
        // sign gives an empty string, not nullopt.
        return std::string(trimmed(std::string_view(*line).substr(line->find('=') + 1)));
    }

    bool set(std::string_view section, std::string_view key, std::string_view value) {
        std::string entry = std::string(key) + "=" + std::string(value);
        // A line break in the value would be read back as a further line, perhaps even as a
        // heading.
        std::ranges::replace_if(
            entry, [](char c) { return c == '\n' || c == '\r'; }, ' ');

        if (find(section).first == lines_.end()) lines_.push_back(headingOf(section));
        // Looked up again, because push_back may have moved the lines and left earlier iterators
        // dangling.
        const auto [begin, end] = find(section);
        const Line line = find(begin, end, key);
        if (line == end)
            lines_.insert(end, entry);
        else if (*line == entry)
            return true;
        else
            *line = entry;
        return save();
    }

    bool remove(std::string_view section, std::optional<std::string_view> key) {
        const auto [begin, end] = find(section);
        const Line first = key ? find(begin, end, *key) : begin;
        // Having nothing to remove is a success, unless the file could not be read and so may hold
        // the key after all.
        if (first == end) return !unreadable_;
        lines_.erase(first, key ? first + 1 : end);
        return save();
    }

private:
    using Line = std::vector<std::string>::iterator;

    // A section's lines, its heading among them.
    std::pair<Line, Line> find(std::string_view section) {
        const std::string heading = headingOf(section);
        const Line begin = std::ranges::find_if(
            lines_, [&](std::string_view line) { return equalIgnoringCase(trimmed(line), heading); });
        // Any line that starts with "[" ends the section. The test for a missing one keeps begin +
        // 1 from stepping past the end; the range is then empty, and a key search in it finds
        // nothing.
        return {begin, begin == lines_.end() ? begin : std::find_if(begin + 1, lines_.end(), isHeading)};
    }

    static Line find(Line begin, Line end, std::string_view key) {
        return std::find_if(begin, end, [&](std::string_view line) {
            // Lines without an equals sign are passed over, and ";Key=1" does not match Key, since
            // the semicolon is part of what is compared.
            const auto equals = line.find('=');
            return equals != std::string_view::npos && equalIgnoringCase(trimmed(line.substr(0, equals)), key);
        });
    }

    bool save() const {
        std::string contents;
        for (const std::string& line : lines_) contents += line + '\n';
        // The order matters: an unreadable file stops this before the disk is touched, and the
        // folder has to exist before a file can be put in it.
        return !unreadable_ && makeFolders(parentFolder(path_)) && replaceFile(path_, contents);
    }

    std::string path_;
    std::vector<std::string> lines_;
    bool unreadable_ = false;  // saving would then lose every other setting
};

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view otherwise,
                                    std::string_view file) {
    return SettingsFile(file).value(section, key).value_or(std::string(otherwise));
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int otherwise, std::string_view file) {
    const std::string value = GetPrivateProfileString(section, key, "", file);
    // A missing key and an empty value both give the default. Clamping is done in long long,
    // before the cast, so "3000000000" gives 2147483647 and does not wrap to a negative number.
    return value.empty() ? otherwise : static_cast<int>(std::clamp<long long>(leadingInteger(value), INT_MIN, INT_MAX));
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                               std::string_view file) {
    // No value removes the key, while an empty one keeps it as "key=".
    return value ? SettingsFile(file).set(section, key, *value) : SettingsFile(file).remove(section, key);
}

bool removeProfileSection(std::string_view section, std::string_view file) {
    return SettingsFile(file).remove(section, std::nullopt);
}

int GetProfileInt(std::string_view section, std::string_view key, int otherwise) {
    // A relative name, so the file lies in the settings folder.
    return GetPrivateProfileInt(section, key, otherwise, "WIN.INI");
}

}  // namespace platform
