/*
 * Loads the help topics from the Markdown files of the shipped "help" folder, once, in the
 * constructor, and answers lookups by name, dialog or search words from the vector filled then.
 * The pointers handed out lead into that vector, which takes no topic after the constructor, so
 * they hold as long as the book does. Chapters are worked out afresh from the index topic's
 * headings and links at each call.
 */
#include "platform/desktop/help_book.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/desktop/help.h"

namespace platform {
namespace {

constexpr std::string_view kDialogsMark = "<!-- dialogs:";
constexpr std::string_view kWordsMark = "<!-- words:";
constexpr std::string_view kCommentEnd = "-->";
constexpr std::string_view kTitleMark = "# ";
constexpr std::string_view kChapterMark = "## ";
constexpr std::string_view kLinkMark = "](";

// The two marker lines are taken out of the text, so that a reader does not see them and a search
// counts the words only once.
HelpTopic parseTopic(std::string_view name, std::string_view file) {
    HelpTopic topic{.name = std::string(name)};
    for (const std::string_view line : splitLines(file)) {
        if (line.starts_with(kDialogsMark)) {
            // "<!-- dialogs: 186 148 -->" falls into pieces at its blanks, and a piece whose
            // leading integer is 0 is dropped. No topic can therefore claim a dialog numbered 0.
            for (const std::string_view word : split(line, ' ')) {
                if (const int dialog = static_cast<int>(leadingInteger(word))) topic.dialogs.push_back(dialog);
            }
            continue;
        }
        if (line.starts_with(kWordsMark)) {
            const std::string_view words = line.substr(kWordsMark.size());
            // Lower case, because relevance() compares without folding these again. With no
            // closing mark the rest of the line is taken.
            topic.words = lowerCase(words.substr(0, words.find(kCommentEnd)));
            continue;
        }
        // "## " does not match here, its second character not being a blank. The title's line also
        // stays in the text.
        if (topic.title.empty() && line.starts_with(kTitleMark)) topic.title = line.substr(kTitleMark.size());
        topic.markdown.append(line).push_back('\n');
    }
    return topic;
}

// Counts without overlap: "ana" stands once in "banana". The word must not be empty, or the search
// would stay at one place for ever.
int occurrences(std::string_view text, std::string_view word) {
    int count = 0;
    for (auto at = text.find(word); at != text.npos; at = text.find(word, at + word.size())) ++count;
    return count;
}

// 0 when a word is missing. The words that a topic is found by count nearly as much as its title.
int relevance(const HelpTopic& topic, std::string_view words) {
    // A word that stands three times in the text, one of them in the title, and once among the
    // topic's own words scores 3 + 100 + 50 = 153.
    constexpr int kTitleWeight = 100;
    constexpr int kWordsWeight = 50;
    constexpr int kPhraseWeight = 1000;
    const std::string title = lowerCase(topic.title);
    const std::string text = lowerCase(topic.markdown);
    int score = 0;
    for (const std::string_view word : split(words, ' ')) {
        if (word.empty()) continue;
        const int inText = occurrences(text, word);
        const int inWords = occurrences(topic.words, word);
        // The title needs no test of its own, since its line is part of the text.
        if (inText == 0 && inWords == 0) return 0;
        score += inText + kTitleWeight * occurrences(title, word) + kWordsWeight * inWords;
    }
    // The words as a whole, such as "aged debtors", say most of all what a topic is about.
    const bool asAPhrase = words.find(' ') != words.npos &&
                           (title.find(words) != title.npos || topic.words.find(words) != std::string::npos);
    return score + (asAPhrase ? kPhraseWeight : 0);
}

}  // namespace

HelpBook::HelpBook() {
    const std::string folder = joinPath(shippedFolder(), "help");
    // A folder that cannot be listed leaves the book empty, which is no error here.
    for (const FolderEntry& entry : listFolder(folder).value_or(std::vector<FolderEntry>())) {
        if (fileExtension(entry.name) != "md") continue;
        if (const auto file = readFile(joinPath(folder, entry.name))) {
            topics_.push_back(parseTopic(withoutExtension(entry.name), *file));
        }
    }
}

std::vector<HelpChapter> HelpBook::chapters() const {
    std::vector<HelpChapter> chapters;
    const HelpTopic* index = named(help::kIndex);
    if (!index) return chapters;
    for (const std::string_view line : splitLines(index->markdown)) {
        // Comes before the links, so that a link in the heading itself falls under that heading.
        // Links above the first heading are dropped, as are those to unknown topics.
        if (line.starts_with(kChapterMark)) chapters.push_back({std::string(line.substr(kChapterMark.size())), {}});
        for (const std::string_view name : linkedTopics(line)) {
            if (const HelpTopic* topic = named(name); topic && !chapters.empty()) {
                chapters.back().topics.push_back(topic);
            }
        }
    }
    return chapters;
}

const HelpTopic* HelpBook::named(std::string_view name) const {
    const auto found = std::ranges::find(topics_, name, &HelpTopic::name);
    return found == topics_.end() ? nullptr : &*found;
}

const HelpTopic* HelpBook::onDialog(int dialog) const {
    const auto found = std::ranges::find_if(
        topics_, [&](const HelpTopic& topic) { return std::ranges::count(topic.dialogs, dialog); });
    return found == topics_.end() ? nullptr : &*found;
}

std::vector<const HelpTopic*> HelpBook::search(std::string_view words) const {
    const std::string wanted = lowerCase(words);
    // Scores are stored negated, so that a plain ascending sort puts the best first: -1153 comes
    // before -153. Equal scores keep the order in which the topics were loaded, their addresses
    // deciding.
    std::vector<std::pair<int, const HelpTopic*>> scored;
    for (const HelpTopic& topic : topics_) {
        const int score = topic.name == help::kIndex ? 0 : relevance(topic, wanted);
        if (score > 0) scored.emplace_back(-score, &topic);
    }
    std::ranges::sort(scored);

    std::vector<const HelpTopic*> found;
    for (const auto& [score, topic] : scored) found.push_back(topic);
    return found;
}

std::vector<std::string_view> linkedTopics(std::string_view markdown) {
    std::vector<std::string_view> names;
    for (auto at = markdown.find(kLinkMark); at != markdown.npos; at = markdown.find(kLinkMark, at)) {
        at += kLinkMark.size();
        // "[Debtors](aged.md)" gives "aged". The names are views into the text passed in, which
        // must outlive them.
        names.push_back(withoutExtension(markdown.substr(at, markdown.find(')', at) - at)));
    }
    return names;
}

}  // namespace platform
