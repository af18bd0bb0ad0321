// A real Socket.IO server on loopback, steered through its standard streams by tests/support/SocketIOServer.
// In: one JSON list per line, [command, ...arguments]. Out: the port, then "EVENT JSON" for all that clients emit.
const http = require("http");
const readline = require("readline");
const { Server } = require("socket.io");

const [port, pingInterval, pingTimeout] = process.argv.slice(2).map(Number);
const listener = http.createServer();
const io = new Server(listener, { transports: ["websocket"], pingInterval, pingTimeout });

io.on("connection", (socket) => {
    console.log("connection null");
    socket.onAny((event, payload) => console.log(event, JSON.stringify(payload)));
    socket.on("disconnect", () => console.log("disconnect null"));
});

const commands = {
    emit: (event, json) => io.emit(event, JSON.parse(json)),
    raw: (text) => io.sockets.sockets.forEach((socket) => socket.conn.write(text)),
    dismiss: () => io.disconnectSockets(),
};

readline
    .createInterface({ input: process.stdin })
    .on("line", (line) => {
        const [command, ...args] = JSON.parse(line);
        commands[command](...args);
    })
    .on("close", () => process.exit());

listener.listen(port, "127.0.0.1", () => console.log(listener.address().port));
