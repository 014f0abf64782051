// The page's side of the engine worker: calls as promises, a busy signal while one runs, and
// cancel, which ends the worker and starts a fresh one with the document as last kept.
export class EngineClient {
  constructor(onBusy, onProgress = () => {}) {
    this.onBusy = onBusy;
    this.onProgress = onProgress;
    this.pending = new Map();
    this.nextId = 1;
    this.start();
  }

  start() {
    this.worker = new Worker('engine-worker.js');
    this.worker.onmessage = (event) => {
      const { id, result, error, progress } = event.data;
      if (progress !== undefined) {
        this.onProgress(progress);
        return;
      }
      const waiting = this.pending.get(id);
      if (!waiting) return;
      this.pending.delete(id);
      this.signal();
      if (error !== undefined) waiting.reject(new Error(error));
      else waiting.resolve(result);
    };
  }

  call(name, ...args) {
    const id = this.nextId++;
    const promise = new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
    this.worker.postMessage({ id, call: name, args });
    this.signal();
    return promise;
  }

  signal() {
    this.onBusy(this.pending.size > 0);
  }

  // Every call still running is refused with a CancelledError.
  cancel() {
    this.worker.terminate();
    for (const waiting of this.pending.values()) waiting.reject(new CancelledError());
    this.pending.clear();
    this.signal();
    this.start();
  }
}

export class CancelledError extends Error {}
