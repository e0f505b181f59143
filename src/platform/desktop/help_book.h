// The help's topics as read from their Markdown files, and the ways of finding one. Their text is UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HelpTopic {
    std::string name;  // of its file, without ".md"
    std::string title;
    std::string markdown;
    std::vector<int> dialogs;  // from a first line such as "<!-- dialogs: 186 148 -->"
    std::string words;         // that a search finds it by, besides its text: "<!-- words: aged debtors, ... -->"
};

// A heading of the index, and the topics to which the links under it lead.
struct HelpChapter {
    std::string title;
    std::vector<const HelpTopic*> topics;
};

class HelpBook {
public:
    // Reads the topics that were shipped with the program.
    HelpBook();

    const std::vector<HelpTopic>& topics() const { return topics_; }
    std::vector<HelpChapter> chapters() const;

    // Null when there is none.
    const HelpTopic* named(std::string_view name) const;
    const HelpTopic* onDialog(int dialog) const;

    // The topics that hold every word, the likeliest first.
    std::vector<const HelpTopic*> search(std::string_view words) const;

private:
    std::vector<HelpTopic> topics_;
};

// The names of the topics that the text links to.
std::vector<std::string_view> linkedTopics(std::string_view markdown);

}  // namespace platform
