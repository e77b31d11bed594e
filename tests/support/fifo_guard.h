// Calls that might wait for ever on a FIFO, run with a way out: when the call has not returned
// after two seconds, the FIFO is opened from the other side (and closed again) until it does,
// so a faulty call fails its test instead of hanging it.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

// Makes a FIFO at path; false when the system cannot.
inline bool MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }

// True when call returned by itself, false when it had to be freed.
inline bool ReturnsUnaided(const std::string& fifo, const std::function<void()>& call) {
  std::atomic<bool> done{false}, freed{false};
  std::thread watchdog([&] {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    while (!done) {
      freed = true;
      // Read-write on a FIFO never waits and counts as both ends; closing it then ends a read.
      int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (fd >= 0) close(fd);
    }
  });
  call();
  done = true;
  watchdog.join();
  return !freed;
}
