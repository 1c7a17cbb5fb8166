import QtQuick 2.6

// Where the identification is, kept by the window: the current page of the
// road tells it, the cover shows it and asks for a new one. It holds plain
// values only, never a view model's rows.
QtObject {
    // The stages of the road.
    readonly property int ready: 0
    readonly property int listening: 1
    readonly property int analysing: 2
    readonly property int finished: 3

    property int stage: ready
    // While listening: the seconds the recording still needs.
    property int secondsLeft: 0
    // While listening, and once it finished having heard nothing.
    property bool microphoneMissing: false
    // Once finished: whether nothing was heard, else the best match as
    // plain values, or null when nothing was recognised.
    property bool heardNothing: false
    property var best: null

    // A new identification, from wherever the user is.
    signal listenRequested()
    // The recording is not wanted: back to the start.
    signal cancelRequested()

    function showReady() {
        show(ready, 0, false, false, null)
    }
    function showListening(seconds, missing) {
        show(listening, seconds, missing, false, null)
    }
    function showAnalysing() {
        show(analysing, 0, false, false, null)
    }
    function showMatches(bestMatch) {
        show(finished, 0, false, false, bestMatch)
    }
    function showNothingHeard(missing) {
        show(finished, 0, missing, true, null)
    }

    function show(newStage, seconds, missing, nothing, bestMatch) {
        stage = newStage
        secondsLeft = seconds
        microphoneMissing = missing
        heardNothing = nothing
        best = bestMatch
    }
}
