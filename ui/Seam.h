#pragma once

#include <functional>

namespace varelo::ui {

/// A replaceable step that reaches outside the program (a modal box, a desktop application):
/// empty, the real step runs; set, tests receive the call instead.
template <class Tag, class Signature> class Seam
{
public:
    using Sink = std::function<Signature>;
    static void Set(Sink sink) { current() = std::move(sink); }
    static const Sink& Get() { return current(); }

private:
    static Sink& current()
    {
        static Sink sink;
        return sink;
    }
};

} // namespace varelo::ui
