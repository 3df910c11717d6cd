/*
 * Builds the lines that a run of many printers reports, as tab-separated text or as JSON.
 * FormatFleetLine does the formatting for both the interrupted and the failed line, and StopOf and
 * StopOr pick the message a failed line is made from.
 */
#include "cli/FleetLines.h"

#include "cli/CommandLine.h"

namespace corvane::cli {

std::string FormatFleetLine(const FleetLine& line, bool json) {
    if (json) {
        nlohmann::ordered_json object{{"target", line.target}, {"result", line.result}};
        // Details follow target and result, and one with the same key would overwrite it.
        if (line.details.is_object()) object.update(line.details);
        return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    }
    std::string text = OneLine(line.target) + "\t" + line.result;
    for (const std::string& field : line.fields) {
        std::string flat;
        for (const char c : field) {
            // Dropping "\r" makes "a\r\nb" come out as "a b" with a single blank. Tabs become
            // blanks too, as they would split the field in two.
            if (c == '\r') continue;
            flat.push_back(c == '\n' || c == '\t' ? ' ' : c);
        }
        text += "\t" + OneLine(flat);
    }
    return text + "\n";
}

std::string InterruptedLine(const std::string& target, bool json) {
    return FormatFleetLine({target, "interrupted", {}, {}}, json);
}

FleetLine FailedLine(const std::string& target, const ShownMessage& stop) {
    // Fields serve the text form and the message object the JSON form, so both are filled
    // whichever is printed.
    FleetLine line{target, "failed", {stop.text}, MessageObject(stop)};
    if (!stop.reason.empty()) line.fields.push_back(stop.reason);
    return line;
}

FleetOutcome FailedOutcome(const std::string& target, const ShownMessage& stop, bool json) {
    return {FormatFleetLine(FailedLine(target, stop), json), true};
}

const ShownMessage* StopOf(const CliOperator& person) {
    // The pointer leads into the person's messages, so use it before they change.
    return person.Failed() && !person.Messages().empty() ? &person.Messages().back() : nullptr;
}

ShownMessage StopOr(const CliOperator& person, const std::string& otherwise) {
    const ShownMessage* stop = StopOf(person);
    return stop ? *stop : ShownMessage{0, otherwise, {}, MessageAnswer::Ok};
}

std::string FleetProgressText(size_t done, size_t count, size_t failed, size_t waiting, size_t quieting) {
    std::string text = std::to_string(done) + " of " + std::to_string(count) + " done, " +
                       std::to_string(failed) + " failed, " + std::to_string(waiting) +
                       " waiting on a connection";
    if (quieting > 0) text += ", " + std::to_string(quieting) + " waiting for the line to be quiet";
    return text;
}

}  // namespace corvane::cli
