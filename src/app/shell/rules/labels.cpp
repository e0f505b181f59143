#include "app/shell/rules/labels.h"

#include "app/res/version.h"
#include "kit/utils/dates.h"
#include "kit/utils/periods.h"
#include "platform/base/text.h"

namespace app {

using namespace records;

std::string TaxCodeLabel(int code) {
    constexpr std::size_t kWidth = 3;  // as "T%-2d" writes it
    std::string label = "T" + std::to_string(code);
    if (label.size() < kWidth) label.resize(kWidth, ' ');
    return label;
}

std::string CompanyHeadingLine(const CompanyRecord& company, int line) {
    if (line == 0) return company.name.str();
    if (line > 0 && line <= std::ssize(company.address)) return company.address[line - 1].str();
    return std::string(line == kVersionHeadingLine ? kVersionLine : "");
}

int monthOfPeriod(const CompanyRecord& company, int period) {
    return (company.firstMonth + period - 1) % kMonthsInYear + 1;
}

std::string periodTitle(const CompanyRecord& company, int period) {
    const int year = CompanyRecord::kBaseYear + company.startYear + (company.firstMonth + period - 1) / kMonthsInYear;
    const std::string month(utils::monthName(monthOfPeriod(company, period)));
    return platform::format("%d - %s %d", period, month.c_str(), year);
}

std::string_view shortMonthName(int month) {
    constexpr std::string_view kNames[] = {msg::JanuaryShort.text, msg::FebruaryShort.text, msg::MarchShort.text,
                                           msg::AprilShort.text,   msg::MayShort.text,      msg::JuneShort.text,
                                           msg::JulyShort.text,    msg::AugustShort.text,   msg::SeptemberShort.text,
                                           msg::OctoberShort.text, msg::NovemberShort.text, msg::DecemberShort.text};
    return month >= 1 && month <= kMonthsInYear ? kNames[month - 1] : "";
}

}  // namespace app
