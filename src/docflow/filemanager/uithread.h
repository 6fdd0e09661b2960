// Work that must happen on the user-interface thread (dialogs, windows) when the caller may be a
// background task.
#pragma once

#include <functional>

namespace filemanager {

// True on the application's main thread (also when there is no application object).
bool naThreadDaInterface();
// Runs f on the user-interface thread and waits for it (directly when already there).
void executaNaInterface(const std::function<void()>& f);
// Queues f to the user-interface thread and returns at once (directly when already there and
// queued is false).
void enfileiraNaInterface(std::function<void()> f);
// Runs trabalho on a pool thread, then final on the user-interface thread. Returns at once.
void executaEmSegundoPlano(std::function<void()> trabalho, std::function<void()> final);

} // namespace filemanager
