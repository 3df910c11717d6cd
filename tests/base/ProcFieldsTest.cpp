#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/BoundedRead.h"
#include "base/ProcFields.h"
#include "support/TempFolder.h"

namespace corvane::test {

// A field is found by its whole name, its text without the blanks around it; a name that only
// begins another, or is missing, gives nothing.
TEST(ProcFields, AFieldIsFoundByItsWholeName) {
    const TempFolder folder("corvane-proc");
    const std::string status =
        folder.File("status", "Name:\tcorvane cli\nUmask:\t0027\nVmSizeMax:\t1 kB\nVmSize:\t  2048 kB\n");
    EXPECT_EQ(ProcField(status.c_str(), "Umask"), "0027");
    EXPECT_EQ(ProcField(status.c_str(), "Name"), "corvane cli");
    EXPECT_EQ(ProcKilobytes(status.c_str(), {"VmSize"}), 2048u * 1024);
    EXPECT_EQ(ProcField(status.c_str(), "Vm"), std::nullopt);
    EXPECT_EQ(ProcField(status.c_str(), "Threads"), std::nullopt);
    EXPECT_EQ(ProcKilobytes(status.c_str(), {"Name"}), std::nullopt);
    // Several fields of one file, added up; one missing leaves no sum.
    EXPECT_EQ(ProcKilobytes(status.c_str(), {"VmSize", "VmSizeMax"}), 2049u * 1024);
    EXPECT_EQ(ProcKilobytes(status.c_str(), {"VmSize", "Threads"}), std::nullopt);
    EXPECT_EQ(ProcField((folder.Path() + "/missing").c_str(), "Umask"), std::nullopt);

    // Far into a long file, across the pieces it is read in; a line too long for any field is
    // no field, even where its end looks like one.
    std::string longer;
    for (int k = 0; k < 40; ++k) longer += "Field" + std::to_string(k) + ":\t" + std::string(k, 'x') + "\n";
    longer += std::string(300, 'y') + " Umask:\t0777\nUmask:\t0002\nLast:\tend";
    const std::string big = folder.File("big", longer);
    EXPECT_EQ(ProcField(big.c_str(), "Umask"), "0002");
    EXPECT_EQ(ProcField(big.c_str(), "Field39"), std::string(39, 'x'));
    EXPECT_EQ(ProcField(big.c_str(), "Last"), "end");
}

// A named file is read whole up to its limit, one byte more shows it is longer, and a file that
// cannot be opened gives nothing.
TEST(ProcFields, ANamedFileIsReadToItsLimit) {
    const TempFolder folder("corvane-proc");
    const std::string attribute = folder.File("attribute", "0123456789");
    EXPECT_EQ(ReadFileAtMost(attribute.c_str(), 64), "0123456789");
    EXPECT_EQ(ReadFileAtMost(attribute.c_str(), 4), "01234");
    EXPECT_EQ(ReadFileAtMost((folder.Path() + "/missing").c_str(), 64), std::nullopt);
}

}  // namespace corvane::test
