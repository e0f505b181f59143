// The commands of the print view and the file view, which are also the ids of their toolbar's controls.
#pragma once

namespace print::cmd {

constexpr int FirstPage = 100, PreviousPage = 101, NextPage = 102, LastPage = 103;
constexpr int ZoomIn = 104, ZoomOut = 105;
constexpr int About = 119, SaveAs = 120, Print = 121, PrintSetup = 122, Exit = 123;
constexpr int Toolbar = 127, Open = 128, Save = 129;
constexpr int PageNumber = 130;
constexpr int HeaderFont = 135, TitleFont = 136, TextFont = 137, TotalFont = 138, MessageFont = 139;
constexpr int PageLayout = 140;

}  // namespace print::cmd
