// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/message_box_sink.h"

#include "windows/wide_text.h"

namespace windows {

namespace {

// Queues error texts and shows them one at a time from the message loop. deliver() adds a text and
// posts kShowNext to a message-only window, whose procedure calls showNext(). The box blocks there
// in its own loop, with modal told before and after it.
constexpr wchar_t kClass[] = L"KestruneErrorBoxes";
constexpr UINT kShowNext = WM_APP + 1;

}  // namespace

MessageBoxSink::MessageBoxSink(HINSTANCE instance) {
    WNDCLASSW type{};
    type.lpfnWndProc = proc;
    type.hInstance = instance;
    type.lpszClassName = kClass;
    RegisterClassW(&type);
    poster_ = CreateWindowExW(0, kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this);
    SetWindowLongPtrW(poster_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MessageBoxSink::~MessageBoxSink() { DestroyWindow(poster_); }

void MessageBoxSink::deliver(const std::string& text, platform::Recurrence recurrence) {
    if (queue_.add(text, recurrence)) PostMessageW(poster_, kShowNext, 0, 0);
}

void MessageBoxSink::showNext() {
    const auto shown = queue_.next();
    if (!shown) return;
    if (modal) modal(true);
    MessageBoxW(owner ? owner() : nullptr, wide(*shown).c_str(), wide(platform::kApplicationTitle).c_str(),
                MB_ICONERROR | MB_OK);
    if (modal) modal(false);
    queue_.closed();
    // Posted rather than looped, so other messages get their turn between boxes; the chain ends
    // when next() has nothing to give.
    PostMessageW(poster_, kShowNext, 0, 0);
}

LRESULT CALLBACK MessageBoxSink::proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* sink = reinterpret_cast<MessageBoxSink*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (sink && message == kShowNext) {
        sink->showNext();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace windows
