// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring scripts' own check: a process whose one extra thread works
// for $1 ms and ends, while the process lives on for $2 ms.
#include <chrono>
#include <cstdlib>
#include <thread>

int main(int argc, char* argv[]) {
    using namespace std::chrono;
    const milliseconds work(argc > 1 ? std::atoi(argv[1]) : 600);
    const milliseconds life(argc > 2 ? std::atoi(argv[2]) : 3000);
    const auto start = steady_clock::now();
    std::thread([&] {
        volatile unsigned spin = 0;
        while (steady_clock::now() - start < work) spin = spin + 1;
    }).join();
    std::this_thread::sleep_until(start + life);
}
