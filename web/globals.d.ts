// What the page's classic scripts leave on the window for its modules:
// xterm.js's Terminal, the game's module factory, and the game's code that
// index.html starts compiling at once.
interface TallyquibbleModule {
  ccall(name: string, returns: string, types: string[], args: unknown[], options: { async: true }): Promise<number>;
}

interface Window {
  Terminal: typeof import('@xterm/xterm').Terminal;
  createTallyquibble(settings: {
    gameTerminal: unknown;
    instantiateWasm(imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance) => void): object;
  }): Promise<TallyquibbleModule>;
  gameCode: Promise<WebAssembly.Module>;
}
