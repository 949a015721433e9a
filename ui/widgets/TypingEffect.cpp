/*
 * Play starts Typing and keeps its handle, by which Stop tells whether there is anything to cut
 * short. Typing to the end and stopping early both hand the label the whole translation and then
 * invoke the callback.
 */
#include "ui/widgets/TypingEffect.h"

#include "core/helpers/ExtensionFunction.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/formatting/LocalizeUtility.h"
#include "core/helpers/UtilCoroutine.h"

namespace {
// The byte length of the first `count` characters of a UTF-8 text.
size_t PrefixBytes(const std::string& text, size_t count) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size(); ++i) {
        // Continuation bytes are passed over, so a cut never splits a character: for "aé", count 1
        // gives 1 byte and count 2 gives 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == count) break;
    }
    return i;
}
size_t CharacterCount(const std::string& text) {
    size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
}  // namespace

void TypingEffect::OnEnable() { Play(); }

void TypingEffect::OnDisable() {
    if (isActiveAndEnabled()) Stop();
}

void TypingEffect::Play() { UtilCoroutine::PlayCoroutine(coroutine, Typing(), *this); }

engine::Routine TypingEffect::Typing() {
    co_await engine::WaitForSeconds(startTime);
    const std::string text = LocalizeUtility::Localize(localKey);
    const size_t length = CharacterCount(text);
    // The bound is inclusive so that the whole text appears: three characters take four passes, 0
    // to 3.
    for (size_t i = 0; i <= length; ++i) {
        GameObjectUtility::SafeText(tx.get(), std::string_view(text).substr(0, PrefixBytes(text, i)));
        co_await engine::WaitForSeconds(waitTime);
    }
    // Cleared before the callback, so a Stop() made from it finds nothing typing.
    coroutine = {};
    ExtensionFunction::SafeInvoke(callback);
}

bool TypingEffect::Stop() {
    if (!coroutine || !IsCoroutineRunning(coroutine)) {
        coroutine = {};
        return false;
    }
    UtilCoroutine::ClearCoroutine(coroutine, *this);
    GameObjectUtility::SafeText(tx.get(), LocalizeUtility::Localize(localKey));
    ExtensionFunction::SafeInvoke(callback);
    return true;
}
