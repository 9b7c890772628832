// What the browser tests leave on the page's window while they watch it.
interface Window {
  keyPresses?: number;
  sameDocument?: boolean;
  axe?: typeof import('axe-core');
  told?: string[];
}
