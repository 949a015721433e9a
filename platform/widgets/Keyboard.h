#pragma once
#include <string>
#include <string_view>

namespace widgets {

// The on-screen keyboard, headless: the scripted input (and tests) type text and set the
// composition string (text being composed by an input method, not yet committed) as they
// inject touches. The focused input field takes the typed text in its next frame step:
// "\b" deletes before the cursor, "\n" submits.
class Keyboard {
public:
    static void InjectText(std::string_view text) { typed() += text; }
    static void SetCompositionString(std::string_view text) { composition() = text; }
    static const std::string& compositionString() { return composition(); }
    // Hands over the text typed since the last call.
    static std::string TakeTyped() {
        std::string out;
        out.swap(typed());
        return out;
    }
    static void Reset() {
        typed().clear();
        composition().clear();
    }

private:
    static std::string& typed() {
        static std::string s;
        return s;
    }
    static std::string& composition() {
        static std::string s;
        return s;
    }
};

}  // namespace widgets
