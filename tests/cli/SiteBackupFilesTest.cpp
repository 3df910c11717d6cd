// Where a site backup writes: one file per printer, whatever another user of the machine
// planted in a shared folder, and whatever a target's name is like.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "cli/SiteBackup.h"
#include "support/OtherUser.h"
#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

using testing::SimulatedPrinter;

std::string Net(const SimulatedPrinter& printer) { return "net:127.0.0.1:" + std::to_string(printer.Port()); }
std::string FileOf(const SimulatedPrinter& printer) {
    return "net_127.0.0.1_" + std::to_string(printer.Port()) + ".prn";
}

std::string LineOf(const std::string& out, const std::string& target) {
    const size_t start = out.find(target + "\t");
    return start == std::string::npos ? std::string() : out.substr(start, out.find('\n', start) - start);
}

// Run as root into a sticky folder everyone may write: the other user planted a FIFO, a file
// of theirs and a link at three printers' names, and a link in a folder of their own.
TEST(SiteBackupFiles, WhatAnotherUserPlantedInASharedFolderIsNeverWrittenAndTheOthersAre) {
    if (const std::string why = WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
    const TempFolder temp("corvane-backup");
    const std::string shared = temp.Path() + "/shared";
    const std::string theirs = temp.Path() + "/theirs";
    const std::string secret = temp.File("root-only", "root's");
    std::filesystem::create_directory(shared);
    std::filesystem::create_directory(theirs);
    ASSERT_EQ(chown(theirs.c_str(), OtherUserId(), OtherUserId()), 0);
    chmod(temp.Path().c_str(), 0755);
    chmod(shared.c_str(), 01777);
    std::vector<std::unique_ptr<SimulatedPrinter>> printers;
    std::string targets = "\xEF\xBB\xBF";  // an editor's byte-order mark before the first line
    for (int i = 0; i < 4; ++i) {
        printers.push_back(SimulatedPrinter::StartTcp({"--model", "10"}));
        ASSERT_TRUE(printers.back()) << SimulatedPrinter::LastError();
        targets += Net(*printers.back()) + "\n";
    }
    const std::string fifo = shared + "/" + FileOf(*printers[0]);
    const std::string foreign = shared + "/" + FileOf(*printers[1]);
    const std::string link = shared + "/" + FileOf(*printers[2]);
    ASSERT_TRUE(AsOtherUser([&] {
        std::ofstream(foreign) << "planted";
        return mkfifo(fifo.c_str(), 0666) == 0 && chmod(foreign.c_str(), 0666) == 0 &&
               symlink(secret.c_str(), link.c_str()) == 0 &&
               symlink(secret.c_str(), (theirs + "/" + FileOf(*printers[3])).c_str()) == 0;
    }));
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const std::string list = temp.File("targets.txt", targets);

    const CliRun run = RunCorvaneCli(
        {"receive", "--scope", "all", "--model", "10", "--yes", "--targets", list, "-o", shared});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(LineOf(run.out, Net(*printers[i])).find("\tfailed\t"), std::string::npos) << run.out;
    }
    EXPECT_NE(LineOf(run.out, Net(*printers[0])).find("a FIFO someone else made"), std::string::npos)
        << run.out;
    EXPECT_NE(LineOf(run.out, Net(*printers[1])).find("a file someone else made"), std::string::npos)
        << run.out;
    EXPECT_NE(LineOf(run.out, Net(*printers[2])).find("link"), std::string::npos) << run.out;
    EXPECT_EQ(LineOf(run.out, Net(*printers[3])),
              Net(*printers[3]) + "\tok\t" + shared + "/" + FileOf(*printers[3]));
    char byte = 0;
    EXPECT_LE(read(reader, &byte, 1), 0) << "no byte reaches the FIFO";
    close(reader);
    EXPECT_EQ(ReadWholeFile(foreign), "planted");
    EXPECT_EQ(ReadWholeFile(secret), "root's");
    struct stat written {};
    ASSERT_EQ(stat((shared + "/" + FileOf(*printers[3])).c_str(), &written), 0);
    EXPECT_EQ(written.st_uid, geteuid());

    // A link in a folder another user owns is not followed either.
    const CliRun intoTheirs = RunCorvaneCli({"receive", "--scope", "all", "--model", "10", "--yes",
                                             Net(*printers[3]), Net(*printers[0]), "-o", theirs});
    EXPECT_NE(LineOf(intoTheirs.out, Net(*printers[3])).find("\tfailed\t"), std::string::npos)
        << intoTheirs.out;
    EXPECT_NE(LineOf(intoTheirs.out, Net(*printers[0])).find("\tok\t"), std::string::npos) << intoTheirs.out;
    EXPECT_EQ(ReadWholeFile(secret), "root's");
}

// A target as long as a path may be still gets a file: its name is cut, and a short hash of
// the whole target keeps two such names apart.
TEST(SiteBackupFiles, ALongTargetGetsAShortenedFileName) {
    const std::string stem(243, 'h');
    const std::string first = cli::BackupFileName("net:" + stem + "a:9100");
    const std::string second = cli::BackupFileName("net:" + stem + "b:9100");
    EXPECT_LE(first.size(), cli::BACKUP_NAME_LIMIT);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.substr(0, 8), "net_hhhh");
    EXPECT_EQ(first.substr(first.size() - 4), ".prn");
    EXPECT_EQ(cli::BackupFileName("net:printer-7:9100"), "net_printer-7_9100.prn");

    const TempFolder temp("corvane-backup");
    const std::string link = temp.Path() + "/" + std::string(200, 'p');
    auto printer = SimulatedPrinter::StartPty({"--model", "10"}, link);
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    std::filesystem::create_directory(temp.Path() + "/backup");
    const std::string list = temp.File("targets.txt", "serial:" + link + "\n");
    const CliRun run = RunCorvaneCli({"receive", "--scope", "standard", "--model", "10", "--yes", "--targets",
                                      list, "-o", temp.Path() + "/backup"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path() + "/backup")) {
        ++files;
        EXPECT_LE(entry.path().filename().string().size(), cli::BACKUP_NAME_LIMIT);
    }
    EXPECT_EQ(files, 1u);
}

}  // namespace
}  // namespace corvane::test
