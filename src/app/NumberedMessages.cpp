/*
 * Turns a table row into a single box request for the Operator: the language picks the resource
 * number and style, and both ShowErrorCode and Ask end in ShowMessage.
 */
#include "app/NumberedMessages.h"

#include <string>

namespace corvane {

MessageAnswer ShowMessage(Operator& person, int32_t resource, MessageStyle style, std::string_view appended,
                          std::string_view reason) {
    MessageBoxRequest request;
    request.resource = resource;
    // An unknown number gives empty text, and the box still comes up with whatever was appended.
    request.text = std::string(ResourceText(resource));
    request.text += appended;
    request.style = style;
    request.reason = std::string(reason);
    return person.ShowMessageBox(request);
}

void ShowErrorCode(Operator& person, UiLanguage language, int32_t errorNumber, std::string_view reason) {
    const MessageDefinition* message = FindError(errorNumber);
    if (!message) return;
    ShowMessage(person, MessageResource(*message, language), MessageStyleOf(*message, language), {}, reason);
}

bool Ask(Operator& person, UiLanguage language, int32_t englishResource, std::string_view appended) {
    const MessageDefinition* message = FindMessage(englishResource);
    // An unknown question counts as refused without a box, so the caller does not proceed.
    if (!message) return false;
    return Proceeds(ShowMessage(person, MessageResource(*message, language),
                                MessageStyleOf(*message, language), appended));
}

}  // namespace corvane
