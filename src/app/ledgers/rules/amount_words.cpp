/*
 * Spells an amount by cutting its whole pounds into groups of three digits and writing them from
 * the highest down. amountInWords splits off the pence and calls AppendGroupWords for each group,
 * which takes its words from NumberWord. The blanks and commas between groups depend on that order
 * and on what remains below a group.
 */
#include "app/ledgers/rules/amount_words.h"

#include "app/res/texts/labels.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

namespace app {
namespace {

// NumberWord uses the place in this table as its index, so the order must not change.
constexpr const char* kWords[] = {
    msg::WordZero.text,    msg::WordOne.text,       msg::WordTwo.text,      msg::WordThree.text,
    msg::WordFour.text,    msg::WordFive.text,      msg::WordSix.text,      msg::WordSeven.text,
    msg::WordEight.text,   msg::WordNine.text,      msg::WordTen.text,      msg::WordEleven.text,
    msg::WordTwelve.text,  msg::WordThirteen.text,  msg::WordFourteen.text, msg::WordFifteen.text,
    msg::WordSixteen.text, msg::WordSeventeen.text, msg::WordEighteen.text, msg::WordNineteen.text,
    msg::WordTwenty.text,  msg::WordThirty.text,    msg::WordForty.text,    msg::WordFifty.text,
    msg::WordSixty.text,   msg::WordSeventy.text,   msg::WordEighty.text,   msg::WordNinety.text,
};
constexpr int kFirstOfTheTens = 20;

struct Group {
    int unit;
    const char* name;
};
// Three groups reach 999,999,999, which is why kTooLarge is the next number up; anything below it
// also fits an int.
constexpr Group kGroups[] = {{1, ""}, {1'000, msg::WordThousand.text}, {1'000'000, msg::WordMillion.text}};
constexpr double kTooLarge = 1e9;

}  // namespace

std::string NumberWord(int index, bool hyphen) {
    if (index < 0 || index >= std::ssize(kWords)) return {};
    return std::string(kWords[index]) + (hyphen && index >= kFirstOfTheTens ? '-' : ' ');
}

double WholePart(double value) {
    const std::string digits = platform::format("%.8f", value);
    return platform::leadingNumber(digits.substr(0, digits.find('.')));
}

void AppendGroupWords(int group, int highestGroup, int value, double remainder, std::string& text) {
    // An empty group writes nothing, not even its name: 1,000,005 has no thousands.
    if (value <= 0 || group < 0 || group >= std::ssize(kGroups)) return;
    if (group < highestGroup) text += ", ";
    if (value >= 100) text += NumberWord(value / 100) + msg::WordHundred.text + ' ';

    const int rest = value % 100;
    const int units = rest < kFirstOfTheTens ? rest : rest % 10;
    // For 45 the index is 20 + 4 - 2 = 22, the word for forty, with a hyphen because 5 follows.
    if (rest >= kFirstOfTheTens) text += NumberWord(kFirstOfTheTens + rest / 10 - 2, units != 0);
    if (units != 0) text += NumberWord(units);

    text += kGroups[group].name;
    // The blank is left out when a lower group follows, since that group begins with its own comma
    // and blank.
    if (group > 0 && !utils::isPositive(remainder)) text += ' ';
}

std::string amountInWords(double amount) {
    if (!utils::isPositive(amount)) return {};
    const double whole = WholePart(amount);
    if (whole >= kTooLarge) return msg::AmountTooLargeForWords.text;

    const int pounds = static_cast<int>(whole);
    // Rounded because the subtraction can leave a fraction just below the true pence, which the
    // cast would cut down by one.
    const int pence = static_cast<int>(utils::ROUND((amount - whole) * 100, 0));
    int highest = std::ssize(kGroups) - 1;
    while (highest > 0 && pounds < kGroups[highest].unit) --highest;

    std::string text;
    for (int group = highest; group >= 0; --group) {
        const int unit = kGroups[group].unit;
        // 1,234,567 gives 1 with 234,567 remaining, then 234 with 567 remaining, then 567 with
        // nothing remaining.
        AppendGroupWords(group, highest, pounds / unit % 1000, pounds % unit, text);
    }
    if (pounds > 0) text += msg::WordPounds.text;
    if (pence > 0) text += platform::format(pounds > 0 ? msg::PoundsAndPence.text : msg::PenceOnly.text, pence);
    if (!text.empty()) text.front() = platform::upperCase(text.front());
    return text;
}

}  // namespace app
