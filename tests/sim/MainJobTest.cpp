// The main job README promises: against a freshly started simulated printer, receive, send a
// changed value, receive it back.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

TEST(SimMainJob, ChangedValuesComeBack) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(CORVANE_TEST_DATA_DIR).parent_path().parent_path();
    const fs::path build = fs::path(CORVANE_SIM_PATH).parent_path().parent_path().parent_path();
    const std::string command = (source / "scripts/main-job.sh").string() + " " + build.string() + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    std::array<char, 4096> buffer;
    while (size_t got = fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), got);
    int status = pclose(pipe.release());
    EXPECT_EQ(status, 0) << output;
    // Before the change, then after it.
    size_t again = output.find("3. ");
    ASSERT_NE(again, std::string::npos) << output;
    EXPECT_NE(output.find("PRINT DARKNESS = 10"), std::string::npos) << output;
    EXPECT_NE(output.find("PRINT DARKNESS = 15", again), std::string::npos) << output;
    EXPECT_NE(output.find("HOST NAME = line-7", again), std::string::npos) << output;
    // Each command as it ran, options and all, so that copying one works; its files stay.
    const std::string cli = (build / "src/cli/corvane-cli").string();
    const std::string work = (build / "main-job").string();
    for (const std::string& command :
         {"$ " + cli + " receive --scope all --model 10 --yes --net 127.0.0.1:",
          "$ " + cli + " send " + work + "/changed.prn --advanced --model 10 --yes --net 127.0.0.1:"}) {
        EXPECT_NE(output.find(command), std::string::npos) << command << "\n" << output;
    }
    for (const char* file : {"received.prn", "changed.prn", "again.prn"})
        EXPECT_TRUE(fs::exists(build / "main-job" / file)) << file;
}

}  // namespace
