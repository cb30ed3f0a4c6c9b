#pragma once

namespace tallerion::classvote {

// Shuts down, in both directions, every connected TCP socket of this process whose own end is
// the given local port: a server that stops does not wait for its phones' idle connections to
// time out. The sockets stay open for their threads to close.
void ShutDownConnectionsOnPort(int port);

}  // namespace tallerion::classvote
