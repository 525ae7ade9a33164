#pragma once
// A listening socket on 127.0.0.1 at a port of the system's choosing.
namespace engine::test {
// The socket; port receives its number.
int ListenOnLoopback(int& port, int backlog);
}  // namespace engine::test
