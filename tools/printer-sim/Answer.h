#pragma once
// The bytes the printer answers a request with, shaped by the misbehaviour options.

#include <string>

#include "PrinterConfig.h"
#include "SimOptions.h"

namespace corvane::sim {

struct InformationValues {
    std::string serialNumber;
    std::string printCounter = "12345.6 M";
    std::string serviceCounter = "2345.6 M";
    std::string cutCounter = "789";
};

std::string BuildListingAnswer(const PrinterConfig& config, ListingScope scope, const AnswerShape& shape);
std::string BuildInformationAnswer(const InformationValues& values, const AnswerShape& shape);

}  // namespace corvane::sim
