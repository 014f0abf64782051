// @ts-check
// What crosses between the page and the engine's thread, once: the values the module makes
// (the structs registered in web/bindings/), the module itself, and every call of the worker
// with its arguments and answer. The worker's table is checked against EngineCalls and the
// page's engine.call(...) against the same, so a renamed call or field fails the type check.

/**
 * The choices every call of the engine puts into force first.
 * @typedef {object} EngineOptions
 * @property {string} language "EN", "ES" or "PT"
 * @property {string} format the six-character number format code
 * @property {boolean} trials
 * @property {boolean} exactDigits
 * @property {number} rootPlaces 0..1000, while exactDigits is on
 * @property {string} layout "zelmora", "box" or "division"
 */

/** @typedef {Uint8Array<ArrayBuffer>} Bytes a file's bytes, the page's own copy */

/** @typedef {Record<string, string>} PageTexts every text of the page, by its name */

/**
 * @typedef {object} CalculationState
 * @property {string} resultText
 * @property {string[]} calculations
 * @property {number} selectedIndex
 * @property {string} displayedNumber
 * @property {string} caption
 * @property {string} inputText
 * @property {boolean} unsaved
 * @property {boolean} explanationInserted
 * @property {string} radicandNote what the last calculation rounded of the radicand typed, or ""
 */

/** @typedef {{ start: number, end: number }} TextRange characters of the result text */

/**
 * @typedef {object} HtmlFiles
 * @property {Bytes} page
 * @property {Bytes} logo
 * @property {string} logoName
 */

/**
 * The number-format dialog's six fields.
 * @typedef {object} FormatFields
 * @property {string} decimalSymbol
 * @property {number} decimalPlaces
 * @property {boolean} hideEmptyDecimals
 * @property {string} groupingSymbol
 * @property {number} groupingPattern
 * @property {number} leadingZero
 */

/**
 * The code the fields give with an example, or the dialog's refusal (code ""), and the
 * item lists the fields allow.
 * @typedef {object} FormatDecision
 * @property {string} code
 * @property {string} example
 * @property {string} refusal
 * @property {string[]} groupingItems
 * @property {string[]} leadingZeroItems
 */

/** @typedef {{ rule: string, worksheet: string, caption: string }} Stage */
/** @typedef {{ digitSteps: number, stages: Stage[] }} Reveal */

/**
 * A practice's state; with a refusal (a negative radicand) there is no question.
 * @typedef {object} PracticeState
 * @property {string} refusal
 * @property {string} title
 * @property {string} question
 * @property {boolean} finished
 * @property {string} score
 * @property {number} step
 * @property {number} steps
 * @property {string} worksheet
 */

/** @typedef {{ verdict: string, message: string }} Feedback verdict: "right", "wrong", "shown", "nan" */

/**
 * An exercise sheet's choices; the seed as digits, since a number holds only 53 bits of it.
 * @typedef {object} SheetChoices
 * @property {number} count
 * @property {number} minPairs
 * @property {number} maxPairs
 * @property {number} radicandPlaces
 * @property {number} perfect 0 none, 1 some, 2 all perfect squares
 * @property {number} rootPlaces -1: the number format's places, else 0..100 (0: the integer root and remainder)
 * @property {string} title
 * @property {string} seed
 * @property {boolean} showPairs the pupil's sheet writes the radicands in digit pairs
 */

/** @typedef {{ row: number, column: number, c: string }} GridCell */
/** @typedef {{ x1: number, y1: number, x2: number, y2: number, stroke: string }} GridSegment */

/**
 * A school grid as paper draws it, in cell units.
 * @typedef {object} GridDrawing
 * @property {number} rows
 * @property {number} columns
 * @property {GridCell[]} cells
 * @property {GridSegment[]} segments
 */

/** @typedef {{ text: string, grid: GridDrawing | undefined }} KeyPiece a run of text, or a drawn grid */

/**
 * @typedef {object} SheetEntry
 * @property {number} number
 * @property {string} radicand in digit pairs
 * @property {string} plainRadicand as written, with its own decimals
 * @property {string} worksheet
 * @property {KeyPiece[] | undefined} keyPieces in a school layout: the key's text with its grids
 * @property {GridDrawing | undefined} frame in a school layout: the pupil's framed radicand
 */

/**
 * @typedef {object} Sheet
 * @property {string} title
 * @property {string} seed
 * @property {number} rootPlaces
 * @property {boolean} showPairs
 * @property {SheetEntry[]} entries none with a refusal
 * @property {string} refusal why the choices make no sheet, as the tool says it; empty for a sheet
 */

/**
 * What a first visit offers for the country of the browser's languages; empty codes and texts
 * for what it does not offer.
 * @typedef {object} FirstVisit
 * @property {string} country the program's own country code
 * @property {string} formatCode
 * @property {string} formatText
 * @property {string} layout "box" or "division"
 * @property {string} layoutText
 * @property {string} heading
 * @property {string} confirm
 */

/**
 * The calculation document of the main window, in the module.
 * @typedef {object} Calculations
 * @property {(options: EngineOptions) => void} setOptions
 * @property {() => CalculationState} state
 * @property {(typed: string) => void} calculate
 * @property {(typed: string) => void} redraw calculate again when the selected calculation is shown
 * @property {(index: number) => void} select
 * @property {(typed: string) => void} setDisplayedNumber
 * @property {() => TextRange | null} goTo
 * @property {() => void} addNew
 * @property {() => void} briefExplanation
 * @property {(name: string, bytes: Uint8Array) => string} open "" when opened, else the message
 * @property {(name: string, size: number) => string} openRefusal "" when a file of that size may be
 *   opened, else the message: asked before the file is read
 * @property {(name: string) => Bytes} save
 * @property {(name: string) => HtmlFiles} exportHtml
 * @property {() => Bytes} exportRtf
 * @property {() => void} delete
 */

/**
 * @typedef {object} Practice
 * @property {() => PracticeState} state
 * @property {(typed: string) => Feedback} answer
 * @property {() => void} delete
 */

/**
 * What createZelmora() gives: the functions and classes of EMSCRIPTEN_BINDINGS.
 * @typedef {object} ZelmoraModule
 * @property {(typed: string, options?: Partial<EngineOptions>) => string} worksheet
 * @property {(typed: string, options?: Partial<EngineOptions>) => Bytes} worksheetBytes
 * @property {(typed: string, options: EngineOptions) => Reveal} reveal
 * @property {(typed: string, options: EngineOptions) => string} radicandRefusal "" when the number
 *   format can read the radicand's marks, else the message
 * @property {(seed: number, options: EngineOptions) => string} practiceRadicand
 * @property {(choices: SheetChoices, options: EngineOptions) => Sheet} exerciseSheet
 * @property {(language: string) => PageTexts} pageTexts
 * @property {(code: string) => FormatFields} formatFieldsOf
 * @property {(fields: FormatFields, language: string) => FormatDecision} formatCodeOf
 * @property {(tags: string[], language: string) => FirstVisit} firstVisitProposal
 * @property {(code: string, language: string) => string} formatCodeRefusalOf "" when the typed
 *   code is one the settings dialog can write, else its message
 * @property {new (typed: string, options: EngineOptions) => Practice} Practice
 * @property {new () => Calculations} Calculations
 */

/** @typedef {(settings?: { wasmBinary?: Uint8Array }) => Promise<ZelmoraModule>} CreateZelmora */

/**
 * Every call of the engine's thread: what the page passes and what comes back.
 * @typedef {object} EngineCalls
 * @property {(language: string) => PageTexts} texts
 * @property {(code: string) => FormatFields} formatFields
 * @property {(fields: FormatFields, language: string) => FormatDecision} formatCode
 * @property {(code: string, language: string) => string} formatCodeRefusal
 * @property {(options: EngineOptions) => void} setOptions
 * @property {() => CalculationState} state
 * @property {(typed: string) => CalculationState} calculate
 * @property {(typed: string) => CalculationState} redraw
 * @property {(tags: string[], language: string) => FirstVisit} firstVisitProposal
 * @property {(index: number) => CalculationState} select
 * @property {(typed: string) => CalculationState} setDisplayedNumber
 * @property {() => { range: TextRange | null, state: CalculationState }} goTo
 * @property {() => CalculationState} addNew
 * @property {() => CalculationState} briefExplanation
 * @property {(name: string, bytes: Uint8Array) => { message: string, state: CalculationState }} open
 * @property {(name: string, size: number) => string} openRefusal
 * @property {(name: string) => Bytes} save
 * @property {(name: string) => HtmlFiles} exportHtml
 * @property {() => Bytes} exportRtf
 * @property {(typed: string, options: EngineOptions) => Reveal} reveal
 * @property {(typed: string, options: EngineOptions) => string} radicandRefusal
 * @property {(typed: string, options: EngineOptions) => PracticeState} practiceStart
 * @property {(typed: string) => { feedback: Feedback, state: PracticeState }} practiceAnswer
 * @property {(seed: number, options: EngineOptions) => string} practiceRadicand
 * @property {(choices: SheetChoices, options: EngineOptions) => Sheet} exerciseSheet
 */

/**
 * A message to the engine's thread, and its answers: a result, an error, or progress.
 * @typedef {{ id: number, call: keyof EngineCalls, args: unknown[] }} EngineRequest
 * @typedef {{ id?: number, result?: unknown, error?: string, progress?: number }} EngineAnswer
 */

export {};
