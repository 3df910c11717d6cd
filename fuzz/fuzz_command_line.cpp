// A command line is outside input: any words, split here at NUL bytes, are read by a program of
// every kind of option the parser has, and either taken, answered with the help or the version,
// or refused with a reason; the help of whatever was chosen is then made as well.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "arguments/ArgumentParser.h"

namespace {

constexpr size_t MOST_WORDS = 64;

struct Values {
    std::string text;
    std::string member;
    int count = 0;
    uint32_t port = 0;
    long delay = 0;
    bool flag = false;
    bool other = false;
    std::vector<std::string> repeated;
    std::string file;
    std::vector<std::string> rest;
};

void Build(corvane::arguments::Command& program, Values& v) {
    using namespace corvane::arguments;
    program.AddVersionFlag("--version", "Print the version and exit");
    program.RequireCommand();
    program.Footer("Exit codes: 0 done.");
    program.HelpColumnWidth(28);
    Command& send = program.AddCommand("send", "Send a file");
    send.AddOption("FILE", v.file, "The file").Required();
    send.AddOption("TARGET", v.rest, "The printers");
    send.AddOption("--net", v.repeated, "A printer").TypeName("HOST[:PORT]");
    send.AddOption("--jobs", v.count, "At once").Check(NumberRange(1, 1024).Unshown()).TypeName("N");
    send.AddOption("-o", v.text, "Write to FILE").TypeName("FILE");
    const Option& yes = send.AddFlag("--yes,-y", v.flag, "Answer Yes");
    send.AddFlag("--verify", v.other, "Read back").Needs(yes);
    Command& receive = program.AddCommand("receive", "Receive");
    receive.ShowDefaults();
    receive.AddOption("--scope", v.member, "What").Check(OneOf({"standard", "advanced", "all"})).Required();
    receive.AddOption("--port", v.port, "Port").Check(NumberRange(uint32_t{1}, uint32_t{65535}));
    receive.AddOption("--delay", v.delay, "Wait").Check(NumberRange(1L, 600000L)).Group("Faults");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"program"};
    std::string word;
    for (size_t i = 0; i < size && words.size() <= MOST_WORDS; ++i) {
        if (data[i] == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(static_cast<char>(data[i]));
        }
    }
    if (words.size() <= MOST_WORDS) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    Values values;
    corvane::arguments::Command program("program", "A program of every kind of option");
    Build(program, values);
    const corvane::arguments::ParseResult result = program.Parse(static_cast<int>(words.size()), argv.data());
    using Outcome = corvane::arguments::ParseResult::Outcome;
    if (result.outcome == Outcome::Refused && result.why.empty()) __builtin_trap();
    if (program.Help().empty()) __builtin_trap();
    return 0;
}
