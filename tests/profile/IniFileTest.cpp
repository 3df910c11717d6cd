// The initialisation-file reader and writer under the connection profile.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "profile/IniFile.h"
#include "support/TempFolder.h"
#include "support/Utf16Le.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

using test::Utf16Le;

TEST(IniFile, ReadsUtf16AndUtf8) {
    // "ポート" in UTF-16LE and a non-BMP character as a surrogate pair.
    std::string utf16 = Utf16Le("[CorvaneSet]\r\nPORT_NAME=");
    // The length 10 is given because the last character holds a zero byte, where a plain literal
    // would end. D83D and DE00, each low byte first, are the pair for U+1F600, which comes back as
    // the four UTF-8 bytes F0 9F 98 80.
    utf16 += std::string("\xDD\x30\xFC\x30\xC8\x30\x3D\xD8\x00\xDE", 10);
    // The helper puts a byte order mark in front of its text; dropping two bytes keeps a second
    // mark out of the middle of the file.
    utf16 += Utf16Le("\r\n").substr(2);
    const IniFile wide = IniFile::FromBytes(utf16);
    EXPECT_EQ(wide.FileEncoding(), IniFile::Encoding::Utf16Le);
    EXPECT_EQ(wide.Get("CorvaneSet", "PORT_NAME"), "ポート\xF0\x9F\x98\x80");

    const IniFile narrow =
        IniFile::FromBytes("; comment\n[corvaneset]\n  port_type =  COM \nFILE_NAME=\"  a b \"\n");
    EXPECT_EQ(narrow.FileEncoding(), IniFile::Encoding::Utf8);
    EXPECT_EQ(narrow.Get("CorvaneSet", "PORT_TYPE"), "COM");  // names compared without case, blanks trimmed
    EXPECT_EQ(narrow.Get("CorvaneSet", "FILE_NAME"), "  a b ");  // quotes keep the blanks
    EXPECT_EQ(narrow.Get("CorvaneSet", "PORT_NAME"), std::nullopt);
    EXPECT_EQ(narrow.Get("Other", "PORT_TYPE"), std::nullopt);

    const IniFile withBom = IniFile::FromBytes("\xEF\xBB\xBF[CorvaneSet]\nPORT_TYPE=NET");
    EXPECT_EQ(withBom.Get("CorvaneSet", "PORT_TYPE"), "NET");  // last line without a line end
}

TEST(IniFile, KeysOfOtherSectionsAndLongValues) {
    const IniFile file =
        IniFile::FromBytes("[Other]\nPORT_TYPE=LPT\n[CorvaneSet]\nPORT_NAME=" + std::string(5000, 'a') +
                           "\n[Later]\nFILE_NAME=x\n");
    EXPECT_EQ(file.Get("CorvaneSet", "PORT_TYPE"), std::nullopt);
    EXPECT_EQ(file.Get("CorvaneSet", "FILE_NAME"), std::nullopt);
    EXPECT_EQ(file.Get("CorvaneSet", "PORT_NAME")->size(), IniFile::VALUE_LIMIT);
    // A cut never splits a character.
    const IniFile wide = IniFile::FromBytes("[S]\nK=" + std::string(4094, 'a') + "ポ\n");
    // The limit fits a count in UTF-16 units, not UTF-8 bytes: 4094 letters plus this one-unit
    // character make 4095 and stay, though they take 4097 bytes.
    EXPECT_EQ(*wide.Get("S", "K"), std::string(4094, 'a') + "ポ");
    // This character needs two units, so 4094 + 2 = 4096 is one too many, and the whole character
    // goes instead of half a pair.
    const IniFile wider = IniFile::FromBytes("[S]\nK=" + std::string(4094, 'a') + "\xF0\x9F\x98\x80\n");
    EXPECT_EQ(*wider.Get("S", "K"), std::string(4094, 'a'));
}

TEST(IniFile, WritingAKeyChangesOnlyItsLine) {
    const std::string original =
        "; written by hand\n[Other]\nPORT_NAME=keep\n\n[CorvaneSet]\nPORT_TYPE=COM\n# note\nPORT_NAME=/dev/ttyS0\n\n[Tail]\nX=1";
    IniFile file = IniFile::FromBytes(original);
    // The key is found without regard to case, yet the line is rewritten in the caller's spelling.
    // PORT_NAME under [Other] must stay untouched.
    ASSERT_TRUE(file.Set("CorvaneSet", "port_name", "/dev/ttyUSB0"));
    // A new key goes behind the section's last filled line, before the blank line that separates
    // it from [Tail].
    ASSERT_TRUE(file.Set("CorvaneSet", "COM_SET", "9600 8 1 N X"));
    // A missing section is added at the end, so X=1 first has to gain the line end it lacked. The
    // outer blanks force quotes, since reading trims unquoted values.
    ASSERT_TRUE(file.Set("New", "K", " padded "));
    EXPECT_EQ(
        file.ToBytes(),
        "; written by hand\n[Other]\nPORT_NAME=keep\n\n[CorvaneSet]\nPORT_TYPE=COM\n# note\nport_name=/dev/ttyUSB0\n"
        "COM_SET=9600 8 1 N X\n\n[Tail]\nX=1\n[New]\nK=\" padded \"\n");
    EXPECT_EQ(IniFile::FromBytes(file.ToBytes()).Get("New", "K"), " padded ");
}

TEST(IniFile, ValuesCannotPlantLines) {
    IniFile file = IniFile::FromBytes("[CorvaneSet]\r\nFILE_NAME=a\r\n");
    EXPECT_FALSE(file.Set("CorvaneSet", "FILE_NAME", "x\r\nPORT_TYPE=COM"));
    EXPECT_FALSE(file.Set("CorvaneSet", "FILE_NAME", "x\nPORT_TYPE=COM"));
    // A key with an equals sign would be read back as key A with the value B=x.
    EXPECT_FALSE(file.Set("CorvaneSet", "A=B", "x"));
    EXPECT_EQ(file.ToBytes(), "[CorvaneSet]\r\nFILE_NAME=a\r\n");
}

TEST(IniFile, NewFileIsUtf16WithMarkAndSavingReplacesAtomically) {
    const test::TempFolder temp("corvane-ini");
    const fs::path folder = temp.Path();
    const std::string path = (folder / "CorvaneSet.ini").string();

    IniFile file;
    ASSERT_TRUE(file.Set("CorvaneSet", "PORT_TYPE", "PRT"));
    ASSERT_TRUE(file.Save(path));
    EXPECT_EQ(test::ReadWholeFile(path), Utf16Le("[CorvaneSet]\r\nPORT_TYPE=PRT\r\n"));
    ::chmod(path.c_str(), 0640);

    auto loaded = IniFile::Load(path);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->Set("CorvaneSet", "PORT_TYPE", "COM"));
    ASSERT_TRUE(loaded->Save(path));
    EXPECT_EQ(test::ReadWholeFile(path), Utf16Le("[CorvaneSet]\r\nPORT_TYPE=COM\r\n"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask strips the file type bits from st_mode, leaving the permissions that chmod set
    // before the second save.
    EXPECT_EQ(info.st_mode & 0777, 0640u);  // the replaced file keeps its permissions
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 1u);  // no temporary file left behind

    // A folder that cannot take the temporary file leaves the old file as it was.
    EXPECT_FALSE(loaded->Save((folder / "missing" / "CorvaneSet.ini").string()));
    // A file that is not there gives no object at all, which callers can tell apart from an empty
    // file.
    EXPECT_EQ(IniFile::Load((folder / "missing.ini").string()), std::nullopt);
}

}  // namespace
}  // namespace corvane
