// @ts-check
// Moving through the stages of a step-by-step calculation.

/**
 * The stage a move reaches: never before the first nor past the last.
 * @param {number} to
 * @param {number} count
 */
export function stageWithin(to, count) {
  return Math.max(0, Math.min(count - 1, to));
}

/**
 * The move a key asks for in the stage view, as in the window: F8 on, Shift+F8 back, Home
 * and End to the ends; undefined for any other key.
 * @param {{ key: string, shiftKey: boolean }} event
 * @param {number} stage
 * @param {number} count
 */
export function stageForKey(event, stage, count) {
  if (event.key === 'F8') return event.shiftKey ? stage - 1 : stage + 1;
  if (event.key === 'Home') return 0;
  if (event.key === 'End') return count - 1;
  return undefined;
}
