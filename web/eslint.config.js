// The page, its worker and service worker, the site's tools and the tests: ESLint's
// recommended rules with the globals each of them runs with.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    rules: {
      eqeqeq: 'error',
      'no-var': 'error',
      'prefer-const': 'error',
      'no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
    },
  },
  { files: ['page/**/*.js'], languageOptions: { globals: globals.browser } },
  { files: ['page/engine-worker.js'], languageOptions: { globals: globals.worker, sourceType: 'script' } },
  { files: ['page/sw.js'], languageOptions: { globals: globals.serviceworker, sourceType: 'script' } },
  { files: ['tools/**/*.mjs', 'tests/**/*.mjs', 'eslint.config.js'], languageOptions: { globals: globals.node } },
  // Functions the tests hand to the browser run there.
  { files: ['tests/browser/**/*.mjs'], languageOptions: { globals: { ...globals.node, ...globals.browser } } },
];
