// The error guard: a failure becomes the message line, a cancel runs the composed action.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { CancelledError } from '../../page/engine-client.js';
import { createGuard } from '../../page/guard.js';

function guardWithPorts() {
  const shown = [];
  const actions = [];
  const guarded = createGuard({
    showMessage: (text) => shown.push(text),
    cancelledText: () => 'The calculation was cancelled.',
    afterCancel: async () => {
      actions.push('restored');
    },
  });
  return { guarded, shown, actions };
}

test('work that succeeds clears the message and gives its result', async () => {
  const { guarded, shown, actions } = guardWithPorts();
  assert.equal(await guarded(async () => 42), 42);
  assert.deepEqual(shown, ['']);
  assert.deepEqual(actions, []);
});

test("a failure shows its sentence, never the error's name", async () => {
  const { guarded, shown, actions } = guardWithPorts();
  assert.equal(
    await guarded(async () => {
      throw new TypeError('The file is empty.');
    }),
    undefined,
  );
  assert.deepEqual(shown, ['', 'The file is empty.']);
  assert.deepEqual(actions, []);
});

test('a cancel shows its sentence and runs the cancel action once', async () => {
  const { guarded, shown, actions } = guardWithPorts();
  await guarded(async () => {
    throw new CancelledError();
  });
  assert.deepEqual(shown, ['', 'The calculation was cancelled.']);
  assert.deepEqual(actions, ['restored']);
});
