/*
 * Turns script text into a list of input events in frame order. ParseInputScript takes one line at
 * a time, Tokenise cuts it into words, and a LineParser built on those words turns everything
 * after the frame number into events. Events come back in two lists, one for the line's own frame
 * and one for the frame after, which is how a tap or click gets its release. Whichever step
 * rejects a line, its error text completes the logged phrase "expected ...", and the line adds no
 * events.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace eng::input {
namespace {

// Splits a line into words; a double-quoted word may hold spaces and escapes.
bool Tokenise(std::string_view line, std::vector<std::string>& out, std::string& error) {
    // `i` moves forward only, and each pass starts at a blank, a comment or the first character of
    // a word. On failure `out` may already hold the words before the bad one, so use it only when
    // true comes back.
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // The carriage return counts as blank, so lines ending in \r\n parse like those ending in
        // \n.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word would start, so a # inside a word or between quotes is ordinary
        // text: a#b stays one word.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                // A backslash that is the line's last character has nothing to escape and is added
                // as it is; the quote is then still open, so the line fails below.
                if (q == '\\' && i < line.size()) {
                    char e = line[i++];
                    switch (e) {
                        case 'b':
                            word += '\b';
                            break;
                        case 'n':
                            word += '\n';
                            break;
                        case 't':
                            word += '\t';
                            break;
                        case '"':
                            word += '"';
                            break;
                        case '\\':
                            word += '\\';
                            break;
                        default:
                            error = std::string("a known escape (\\b \\n \\t \\\" \\\\), found \\") + e;
                            return false;
                    }
                } else {
                    word += q;
                }
            }
            if (!closed) {
                error = "a closing quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // Pushed even when empty, so "" counts as a word and an empty pad name still satisfies the
        // word count. A quoted word ends at its closing quote, so "ab"cd gives two words.
        out.push_back(std::move(word));
    }
    return true;
}

// Succeeds only if the whole word is used up: as an integer, 12 passes, while 12x and 1.5 stop
// early and fail. from_chars ignores the locale, skips no blanks and takes no leading plus sign; a
// value too large for T comes back as an error.
template <typename T>
bool Number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Reads the words of one line, where w[0] is the frame number and w[1] the device. It keeps a
// reference, so the word list must outlive the parser. A method that returns false has first set
// `error` to what was expected.
struct LineParser {
    const std::vector<std::string>& w;
    std::string error;

    bool Fail(std::string what) {
        error = std::move(what);
        return false;
    }

    // Has to come first in a chain of checks: the helpers index `w` unchecked, and && stops before
    // them when the word count is wrong. `form` is the usage text shown in the log.
    bool Count(size_t n, const char* form) {
        if (w.size() == n) return true;
        error = std::string("\"") + form + "\"";
        return false;
    }
    bool Float(size_t i, float& out) {
        if (Number(w[i], out)) return true;
        error = "a number, found \"" + w[i] + "\"";
        return false;
    }
    bool Int(size_t i, int64_t& out) {
        if (Number(w[i], out)) return true;
        error = "a whole number, found \"" + w[i] + "\"";
        return false;
    }
    // Key::None doubles as the mark of an unknown name, so a script cannot press the key called
    // None.
    bool KeyAt(size_t i, Key& out) {
        out = KeyFromName(w[i]);
        if (out != Key::None) return true;
        error = "a key name (Space, A, LeftArrow, ...), found \"" + w[i] + "\"";
        return false;
    }
    // `third` is the device's word for a press with automatic release: tap for keys and pad
    // buttons, click for the mouse.
    bool UpDown(size_t i, const char* third, std::string& out) {
        out = w[i];
        if (out == "down" || out == "up" || out == third) return true;
        error = std::string("down, up or ") + third + ", found \"" + out + "\"";
        return false;
    }

    // Appends the events of the words after the frame number; `next` gets those of the frame after.
    bool Parse(std::vector<InputEvent>& now, std::vector<InputEvent>& next) {
        // Needs at least two words, which ParseInputScript checks beforehand. The action may be
        // missing; it is then empty and fails in the device's own branch with a message that fits.
        const std::string device = w[1];
        const std::string action = w.size() > 2 ? w[2] : "";
        if (device == "key") {
            std::string how;
            Key key;
            if (!Count(4, "key down|up|tap <Key>") || !UpDown(2, "tap", how) || !KeyAt(3, key)) return false;
            if (how == "up") {
                now.push_back(InputEvent::KeyUp(key));
            } else {
                // A tap shares the press with down and differs only in the release queued for the
                // next frame, so a frame exists in which the key is held.
                now.push_back(InputEvent::KeyDown(key));
                if (how == "tap") next.push_back(InputEvent::KeyUp(key));
            }
            return true;
        }
        if (device == "text") {
            if (!Count(3, "text \"<typed text>\"")) return false;
            now.push_back(InputEvent::Typed(w[2]));
            return true;
        }
        if (device == "mouse") {
            float x, y;
            int64_t b;
            if (action == "move" || action == "wheel") {
                if (!Count(5, "mouse move|wheel <x> <y>") || !Float(3, x) || !Float(4, y)) return false;
                now.push_back(action == "move" ? InputEvent::MouseMove({x, y}) : InputEvent::Wheel({x, y}));
                return true;
            }
            std::string how;
            // Any action other than move or wheel lands here, so an unknown one is reported by
            // Count or UpDown.
            if (!Count(4, "mouse down|up|click <button>") || !UpDown(2, "click", how) || !Int(3, b))
                return false;
            // Checked while still 64 bits wide, so a huge number cannot shrink into a valid
            // button. With kMouseButtons at 5, button 4 passes and 5 is reported as outside 0..4.
            if (b < 0 || b >= kMouseButtons) {
                error = "a mouse button 0.." + std::to_string(kMouseButtons - 1) + ", found " + w[3];
                return false;
            }
            int button = static_cast<int>(b);
            if (how == "up") {
                now.push_back(InputEvent::MouseUp(button));
            } else {
                now.push_back(InputEvent::MouseDown(button));
                if (how == "click") next.push_back(InputEvent::MouseUp(button));
            }
            return true;
        }
        if (device == "touch") {
            int64_t finger;
            float x, y;
            if (!Count(6, "touch down|move|up <finger> <x> <y>") || !Int(3, finger) || !Float(4, x) ||
                !Float(5, y))
                return false;
            if (action == "down")
                now.push_back(InputEvent::FingerDown(finger, {x, y}));
            else if (action == "move")
                now.push_back(InputEvent::FingerMove(finger, {x, y}));
            else if (action == "up")
                now.push_back(InputEvent::FingerUp(finger, {x, y}));
            else
                return Fail("touch down, move or up, found \"" + action + "\"");
            return true;
        }
        if (device == "pad") return ParsePad(now, next);
        if (device == "focus") {
            if (!Count(3, "focus lost|gained")) return false;
            if (action != "lost" && action != "gained")
                return Fail("focus lost or gained, found \"" + action + "\"");
            now.push_back(InputEvent::Focus(action == "gained"));
            return true;
        }
        if (device == "window") {
            if (action == "close") {
                if (!Count(3, "window close")) return false;
                now.push_back(InputEvent::Close());
                return true;
            }
            if (action != "resize") return Fail("window close or resize, found \"" + action + "\"");
            int64_t width, height;
            if (!Count(5, "window resize <w> <h>") || !Int(3, width) || !Int(4, height)) return false;
            // Both sides must be positive: 800 x 0 is rejected, 1 x 1 is the smallest size
            // accepted.
            if (width < 1 || height < 1) return Fail("a size of at least 1 x 1");
            now.push_back(InputEvent::Resize(static_cast<int>(width), static_cast<int>(height)));
            return true;
        }
        error = "key, text, mouse, touch, pad, focus or window, found \"" + device + "\"";
        return false;
    }

    // Same contract as Parse, which hands over any line whose device is pad. The numbers are read
    // before the control names, so a line with both wrong reports the number.
    bool ParsePad(std::vector<InputEvent>& now, std::vector<InputEvent>& next) {
        const std::string action = w.size() > 2 ? w[2] : "";
        int64_t pad;
        if (action == "connect") {
            if (!Count(6, "pad connect <pad> <PS|XBOX|UNKNOWN> \"<name>\"") || !Int(3, pad)) return false;
            ControllerKind kind;
            // The match is exact and in capitals, the spelling ControllerKindName returns, with
            // UNKNOWN standing for Other.
            if (w[4] == "PS")
                kind = ControllerKind::PS;
            else if (w[4] == "XBOX")
                kind = ControllerKind::XBOX;
            else if (w[4] == "UNKNOWN")
                kind = ControllerKind::Other;
            else
                return Fail("a kind PS, XBOX or UNKNOWN, found \"" + w[4] + "\"");
            now.push_back(InputEvent::PadConnect(static_cast<int>(pad), w[5], kind));
            return true;
        }
        if (action == "disconnect") {
            if (!Count(4, "pad disconnect <pad>") || !Int(3, pad)) return false;
            now.push_back(InputEvent::PadDisconnect(static_cast<int>(pad)));
            return true;
        }
        if (action == "button") {
            std::string how;
            PadButton b;
            if (!Count(6, "pad button <pad> <control> down|up|tap") || !Int(3, pad) || !UpDown(5, "tap", how))
                return false;
            if (!PadButtonFromName(w[4], b))
                return Fail("a pad button (a, b, start, dpup, ...), found \"" + w[4] + "\"");
            int id = static_cast<int>(pad);
            // Down and tap both press here; only a tap adds the release one frame later.
            now.push_back(InputEvent::PadButtonChange(id, b, how != "up"));
            if (how == "tap") next.push_back(InputEvent::PadButtonChange(id, b, false));
            return true;
        }
        if (action == "axis") {
            PadAxis a;
            float v;
            if (!Count(6, "pad axis <pad> <axis> <value>") || !Int(3, pad) || !Float(5, v)) return false;
            if (!PadAxisFromName(w[4], a))
                return Fail("a pad axis (leftx, lefty, lefttrigger, ...), found \"" + w[4] + "\"");
            if (v < -1 || v > 1) return Fail("an axis value in -1..1, found " + w[5]);
            now.push_back(InputEvent::PadAxisChange(static_cast<int>(pad), a, v));
            return true;
        }
        error = "pad connect, disconnect, button or axis, found \"" + action + "\"";
        return false;
    }
};

}  // namespace

std::vector<ScriptedInput> ParseInputScript(std::string_view text, std::string_view source, bool& ok) {
    ok = true;
    std::vector<ScriptedInput> out;
    // Frame of the last accepted line, the base for +N. It starts at 0, so +3 on the first event
    // line means frame 3.
    long previousFrame = 0;
    size_t lineNo = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Drops the line together with its newline; a last line without one takes the rest of the
        // text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before anything can skip the line, so blank, comment and bad lines keep the
        // logged numbers in step with the text.
        ++lineNo;
        std::vector<std::string> words;
        std::string error;
        auto fail = [&](const std::string& what) {
            Log::Warning(LogText(source, " line ", lineNo, ": expected ", what, "; line skipped"));
            ok = false;
        };
        if (!Tokenise(line, words, error)) {
            fail(error);
            continue;
        }
        if (words.empty()) continue;
        bool relative = words[0].front() == '+';
        long frame = 0;
        std::string number = relative ? words[0].substr(1) : words[0];
        // The plus sign is already cut off, as Number would refuse it. A negative result is
        // refused in both forms, so +-2 cannot step back.
        if (!Number(number, frame) || frame < 0) {
            fail("a frame number (or +N), found \"" + words[0] + "\"");
            continue;
        }
        if (words.size() < 2) {
            fail("an event after the frame number");
            continue;
        }
        if (relative) frame += previousFrame;
        LineParser parser{words, {}};
        std::vector<InputEvent> now, next;
        if (!parser.Parse(now, next)) {
            fail(parser.error);
            continue;
        }
        // Moved on only after the line parsed, so a skipped line does not shift later +N lines.
        // The release of a tap does not count either: after "10 key tap Space", +2 means frame 12.
        previousFrame = frame;
        for (auto& e : now) out.push_back({frame, std::move(e)});
        for (auto& e : next) out.push_back({frame + 1, std::move(e)});
    }
    // Lines may name frames out of order, and releases lie one frame ahead, hence the sort. It
    // must be stable so that events of one frame keep their order: with "5 key tap A" followed by
    // "6 key down A", frame 6 sees the release and then the new press.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return out;
}

}  // namespace eng::input
