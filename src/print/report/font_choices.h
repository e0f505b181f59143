// What the menu, the toolbar, the font dialog and the settings call each of a report's fonts.
#pragma once

#include "print/core/commands.h"
#include "print/format/report_file.h"

namespace print {

struct FontChoice {
    FontClass font;
    int command;
    const char* name;
    const char* menuText;
    const char* picture;
};

constexpr FontChoice kFontChoices[] = {
    {FontClass::Header, cmd::HeaderFont, "Header", "&Header Font...", "PHEADER_N"},
    {FontClass::Title, cmd::TitleFont, "Title", "&Title Font...", "PTITLE_N"},
    {FontClass::Text, cmd::TextFont, "Text", "Te&xt Font...", "PTEXT_N"},
    {FontClass::Message, cmd::MessageFont, "Message", "&Message Font...", "PERROR_N"},
    {FontClass::Total, cmd::TotalFont, "Total", "Tota&l Font...", "PTOTAL_N"},
};

}  // namespace print
