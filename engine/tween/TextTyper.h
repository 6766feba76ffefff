#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Timer.h"

namespace engine {

class TextTyper;
using TextTyperPtr = std::shared_ptr<TextTyper>;

// Types a UTF-8 text out one code point at a time. The first code point shows at once, inside
// Start; each further one after `secondsPerCharacter`; the completion comes one more wait after the
// last, so n code points take n waits in all. Each reveal calls `onShow` with the visible prefix,
// which always ends on a whole code point (Chinese and Japanese text included). A long frame
// reveals every code point it covers, one call each.
//
// Runs on scaled time unless `unscaled`; stops silently if `target` is destroyed. It keeps running
// when the caller drops the handle.
class TextTyper : public std::enable_shared_from_this<TextTyper> {
public:
    using ShowFn = std::function<void(const std::string& visible)>;
    using Callback = std::function<void()>;

    TextTyper(std::string text, float secondsPerCharacter, ShowFn onShow, Callback onComplete);
    TextTyper(const TextTyper&) = delete;
    TextTyper& operator=(const TextTyper&) = delete;

    static TextTyperPtr Start(std::string text, float secondsPerCharacter, ShowFn onShow, Callback onComplete = nullptr,
                              bool unscaled = false, Object* target = nullptr);
    // The wait per character for a rate in characters per second.
    static float SecondsPerCharacter(float charactersPerSecond);

    // Shows the whole text at once and runs the completion; nothing if typing is over.
    void Complete();
    // Stops where it is; no further calls at all.
    void Stop();

    // False once typing ended, was stopped or lost its target.
    bool IsTyping() const;
    const std::string& fullText() const { return text_; }
    std::string visibleText() const;
    int visibleCount() const { return visible_; }
    // Length in code points.
    int length() const { return static_cast<int>(ends_.size()); }

private:
    void Begin(bool unscaled, Object* target);
    void Tick();
    void Finish();
    void Show(const std::string& visible);
    // Named in the log line of a faulty callback; null once destroyed.
    const Object* Target() const { return targetLife_.expired() ? nullptr : target_; }

    std::string text_;
    std::vector<size_t> ends_;  // byte offset just past each code point
    float secondsPerCharacter_;
    ShowFn onShow_;
    Callback onComplete_;
    std::weak_ptr<Timer> timer_;
    const Object* target_ = nullptr;
    std::weak_ptr<void> targetLife_;
    int visible_ = 0;
    bool typing_ = false;
    bool timerStarted_ = false;
};

}  // namespace engine
