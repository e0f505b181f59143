/*
 * Checks the base layer: invariants, text in a one-byte character set, paths, files and settings.
 * The tests that touch the disk each make a TempHome first and work inside it. Failures of the
 * disk are brought about through a gate that is asked before file calls go ahead, and which has to
 * be cleared again afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/invariant.h"
#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "support/file_faults.h"
#include "support/temp_home.h"

namespace platform {
namespace {

// The build that runs the tests checks invariants, and a broken one stops the program where it broke.
TEST(Invariant, ABrokenOneStopsTheProgramAndSaysWhere) {
#if !TOLBANE_CHECK_INVARIANTS
    GTEST_SKIP() << "built with TOLBANE_CHECK_INVARIANTS=OFF";
#endif
    // This style runs the test program afresh for the dying statement, instead of only forking the
    // running one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int links = 0;
    EXPECT_DEATH(INVARIANT(links > 0), "base_test.cpp:[0-9]+: invariant broken: links > 0");
    INVARIANT(links == 0);
}

TEST(Text, KeysSortBlankPunctuationDigitsLettersThenTheRest) {
    const std::vector<std::string> ascending = {"",  " ", "!",  "_",  "~", "0", "9",
                                                "A", "a", "a ", "AB", "b", "Z", "\xA3"};
    // Compares every pair both ways round, so equal keys and the reverse order are covered as
    // well.
    for (std::size_t i = 0; i < ascending.size(); ++i)
        for (std::size_t j = 0; j < ascending.size(); ++j)
            EXPECT_EQ(lstrcmp(ascending[i], ascending[j]) < 0, i < j) << ascending[i] << " and " << ascending[j];
    EXPECT_EQ(lstrcmpi("Caf\xE9", "CAF\xC9"), 0);
}

TEST(Text, EveryCharacterAndEveryPathSurvivesConversion) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(fromUtf8(toUtf8(all)), all);
    EXPECT_EQ(toUtf8("\xA3\x80"), "£€");

    // The é has a one-byte form, E9. The Ж has none, so its two UTF-8 bytes are spelled out as
    // <D0><96>.
    EXPECT_EQ(textFromPath("/café/Ж"), "/caf\xE9/<D0><96>");
    for (const char* path : {"/café/Ж", "/bad\xFF\xC3", "/a<D0>b<3C>"})
        EXPECT_EQ(pathFromText(textFromPath(path)), path);
    // 2F is the slash. A mark that would bring a separator into a name stays as it is written.
    EXPECT_EQ(pathFromText("..<2F>x"), "..<2F>x");
}

TEST(Text, FormatsAnyLengthAndReadsOnlyPlainNumbers) {
    EXPECT_EQ(format("%1000d", 7).size(), 1000U);
    // Reading skips the blank, takes the sign and stops at the x. Words such as "nan", which
    // strtod would accept, give 0.
    EXPECT_EQ(leadingNumber(" +12.5x"), 12.5);
    EXPECT_EQ(leadingNumber("-.5"), -0.5);
    EXPECT_EQ(leadingNumber("nan"), 0);
}

TEST(Files, AreFoundWithEitherSlashInAnyCase) {
    const support::TempHome home;
    ASSERT_TRUE(makeFolders(home.path("Books/TOLDATA")));
    ASSERT_TRUE(replaceFile(home.path("books\\toldata/Sales.dta"), "x"));
    EXPECT_EQ(resolvePath(home.path("BOOKS\\TolData\\SALES.DTA")), home.path("Books/TOLDATA/Sales.dta"));
    EXPECT_EQ(resolvePath("A:\\KESTBACK.001"), joinPath(backupsFolder(), "KESTBACK.001"));
    EXPECT_EQ(fileExtension("/a.b/c"), "");
}

TEST(Files, HaveOneWriterAndAnyNumberOfReaders) {
    const support::TempHome home;
    File writer(home.path("f"), Access::Create);
    ASSERT_TRUE(writer.write(0, "kept"));
    EXPECT_FALSE(File(home.path("f"), Access::Update));
    // Opening to create must be refused before it empties the file; the read below shows that the
    // text survived.
    EXPECT_FALSE(File(home.path("f"), Access::Create));
    EXPECT_EQ(readFile(home.path("f")), "kept");
}

TEST(Files, AreReplacedWholeOrNotAtAll) {
    const support::TempHome home;
    ASSERT_TRUE(replaceFile(home.path("f"), "old"));
    EXPECT_TRUE(support::isWholeOrNothing(home.folder(), [&] { return replaceFile(home.path("f"), "new"); }));

    // A long file is flushed on the way too, and a flush that fails there fails the whole, though the last succeeds.
    bool flushedOnce = false;
    // std::exchange gives back the old false at the first flush, which fails it, and true from
    // then on. Other calls pass.
    setFileCallGate([&](FileCall call) { return call != FileCall::Flush || std::exchange(flushedOnce, true); });
    EXPECT_FALSE(replaceFile(home.path("f"), std::string(WriteBehind::kFlushedStretch * 2, 'x')));
    setFileCallGate({});
    EXPECT_TRUE(flushedOnce);
    EXPECT_EQ(readFile(home.path("f")), "new");
}

TEST(Settings, KeepWhatTheyDoNotChange) {
    const support::TempHome home;
    const std::string file = home.path("my.ini");
    ASSERT_TRUE(replaceFile(file, "; mine\r\n[One]\r\nkey = 1\r\n[Two]\r\nkey=2\r\n"));
    EXPECT_EQ(GetPrivateProfileInt("one", "KEY", 9, file), 1);

    // The line break in the value becomes a blank; kept, it would start a second [Two] section.
    WritePrivateProfileString("One", "new", "a\n[Two]", file);
    WritePrivateProfileString("Two", "key", std::nullopt, file);
    EXPECT_EQ(readFile(file), "; mine\n[One]\nkey = 1\nnew=a [Two]\n[Two]\n");
}

}  // namespace
}  // namespace platform
