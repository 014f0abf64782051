// @ts-check
// The page's side of the engine worker: calls as promises, a busy signal while one runs, and
// cancel, which ends the worker and starts a fresh one with nothing kept: the page puts its
// options and document back (see guard.js).

/** @typedef {import('./engine-contract.js').EngineCalls} EngineCalls */
/** @typedef {import('./engine-contract.js').EngineAnswer} EngineAnswer */

export class CancelledError extends Error {}

export class EngineClient {
  /**
   * @param {(busy: boolean) => void} onBusy
   * @param {(percent: number) => void} [onProgress]
   */
  constructor(onBusy, onProgress = () => {}) {
    this.onBusy = onBusy;
    this.onProgress = onProgress;
    /** @type {Map<number, { resolve: (result: any) => void, reject: (error: Error) => void }>} */
    this.pending = new Map();
    this.nextId = 1;
    /** @type {Worker} */
    this.worker = this.start();
  }

  /** @returns {Worker} */
  start() {
    const worker = new Worker('engine-worker.js');
    worker.onmessage = (/** @type {MessageEvent<EngineAnswer>} */ event) => {
      const { id, result, error, progress } = event.data;
      if (progress !== undefined) {
        this.onProgress(progress);
        return;
      }
      const waiting = id === undefined ? undefined : this.pending.get(id);
      if (!waiting || id === undefined) return;
      this.pending.delete(id);
      this.signal();
      if (error !== undefined) waiting.reject(new Error(error));
      else waiting.resolve(result);
    };
    return worker;
  }

  /**
   * One call of the engine's thread, as EngineCalls declares it.
   * @type {<Name extends keyof EngineCalls>(name: Name, ...args: Parameters<EngineCalls[Name]>) =>
   *   Promise<ReturnType<EngineCalls[Name]>>}
   */
  call = (name, ...args) => {
    const id = this.nextId++;
    const promise = new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
    this.worker.postMessage({ id, call: name, args });
    this.signal();
    return promise;
  };

  signal() {
    this.onBusy(this.pending.size > 0);
  }

  // Every call still running is refused with a CancelledError.
  cancel() {
    this.worker.terminate();
    for (const waiting of this.pending.values()) waiting.reject(new CancelledError());
    this.pending.clear();
    this.signal();
    this.worker = this.start();
  }
}
