// The game's module factory, the glue Emscripten writes beside the game's
// .wasm (a script the site bundles, not a source of its own here).
export interface TallyquibbleModule {
  ccall(name: string, returns: string, types: string[], args: unknown[], options: { async: true }): Promise<number>;
}

export type CreateTallyquibble = (settings: {
  gameTerminal: unknown;
  instantiateWasm(imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance) => void): object;
}) => Promise<TallyquibbleModule>;

declare const createTallyquibble: CreateTallyquibble;
export default createTallyquibble;
