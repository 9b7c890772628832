// The game's module factory, the glue Emscripten writes beside the game's
// .wasm (a script the site bundles, not a source of its own here), and the
// terminal every run of it is handed: the one statement of what
// src/platform/web.cpp relies on, which the page's terminal
// (game_terminal.js) and the test console under Node
// (tests/web/node_console.js) are both checked against.

/** What the game waits for: a key, any key to go on, or a line (a name). */
export type WaitKind = 'key' | 'pause' | 'line';

export interface GameTerminal {
  /** true on a screen (the page), false on a plain byte stream (a pipe under Node) */
  readonly takesEscapes: boolean;
  /** Shows the game's bytes at once. */
  write(bytes: Uint8Array): void;
  /**
   * The next input byte, 0 to 255 (typed text comes as UTF-8), or -1 at the
   * end of input. With `waitMs`, -2 when no byte came within that many
   * milliseconds; 0 asks only for a byte that is already there.
   */
  byte(kind: WaitKind, waitMs?: number): Promise<number>;
  /**
   * On a screen only: shows the echo of what the player typed (a key the
   * game echoes, a name being edited), the player's own text and not the
   * game's to tell; `lineEnded` with the echo of the Enter that answers the
   * wait for a line. Every echo comes this way, never through write.
   */
  echo?(bytes: Uint8Array, lineEnded: boolean): void;
}

export interface TallyquibbleModule {
  ccall(name: string, returns: string, types: string[], args: unknown[], options: { async: true }): Promise<number>;
  /** How many cells the screen gives a character: 0 for a mark, else 1 or 2. */
  _tallyquibble_cells_of(code: number): number;
  /** The side question's keys in the game's language: even's code << 8 | odd's. */
  _tallyquibble_side_keys(): number;
  UTF8ToString(address: number): string;
  /** The languages the game was asked to speak, as it was given them. */
  gameLanguages?: string[] | string;
}

export type CreateTallyquibble = (settings: {
  gameTerminal: GameTerminal;
  /**
   * The player's languages, most wanted first, as language tags (an array,
   * or one string of them separated by colons): the game reads them once as
   * it starts and plays in the first it has a catalog for, else in English.
   */
  gameLanguages?: string[] | string;
  /** The compiled catalog of the language the game picked, or nothing. */
  gameCatalog?(name: string): Promise<Uint8Array | null>;
  /** The banner on top of every screen, as the game draws it, handed over as it starts. */
  gameBanner?(banner: string): void;
  instantiateWasm(imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance) => void): object;
}) => Promise<TallyquibbleModule>;

declare const createTallyquibble: CreateTallyquibble;
export default createTallyquibble;
