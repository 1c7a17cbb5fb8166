import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Catalogue.js" as Catalogue

// Listens while it is the current page: leaving it ends the recording at
// once. A recording that heard nothing is not analysed: matches drawn from
// silence would be a failure shown as a result.
RoadPage {
    id: recordingPage
    objectName: "recordingPage"
    readonly property QtObject recording: recorder.item
    // The recording's length, as the recording counts it; kept when the
    // page is left, so that its countdown stays where it stopped.
    property int recordingSeconds: 0
    readonly property int secondsLeft: Math.max(0, recordingSeconds - ticks)
    property int ticks: 0
    // A notify came: the graph follows the recording from then on.
    property bool bytesArrived: false
    // The recording runs without a microphone: the sound server has none it
    // can record from, or went away. One that has not delivered yet is no
    // missing one: some hand their sound on seconds late, in blocks.
    property bool available: true
    readonly property bool microphoneMissing: ticks > 0 && !available
    // Notifies come without bytes too; the ticks count what arrived.
    property bool heardBytes: false
    // Measured once a second by the recording itself, on the newest sound.
    property bool quiet: false
    property bool heardSound: false

    onIsCurrentChanged: tell()
    onSecondsLeftChanged: tell()
    onMicrophoneMissingChanged: tell()
    function tell() {
        if (isCurrent)
            identification.showListening(secondsLeft, microphoneMissing)
    }

    Loader {
        id: recorder
        active: recordingPage.isCurrent
        sourceComponent: Component {
            RecordingPageViewModel {
                id: recording
                objectName: "recording"
                Component.onCompleted: recordingPage.recordingSeconds = recordingSeconds
                onDataChanged: {
                    if (!recordingPage.bytesArrived)
                        recordingPage.bytesArrived = true
                }
                onProgressChanged: {
                    recordingPage.ticks += 1
                    recordingPage.available = recording.available
                    if (recording.receiving)
                        recordingPage.heardBytes = true
                    recordingPage.quiet = recording.silent
                    if (!recording.silent)
                        recordingPage.heardSound = true
                }
                // Repeats every second once the recording is long enough, so
                // a move the stack refused now is tried again on the next.
                onRecordingCompleted: {
                    if (recordingPage.heardSound)
                        recordingPage.moveOn(Qt.resolvedUrl("MatchingPage.qml"), { "recorded": recording.data })
                    else
                        recordingPage.moveOn(Qt.resolvedUrl("ResultPage.qml"),
                                    { "heardNothing": true, "microphoneMissing": !recordingPage.heardBytes })
                }
            }
        }
    }

    SilicaFlickable {
        anchors.fill: parent
        contentHeight: height

        // Once the microphone is known to be missing, the countdown stops and
        // the page offers to try again.
        PullDownMenu {
            visible: recordingPage.microphoneMissing
            MenuItem {
                objectName: "retryItem"
                text: qsTr("Lyssna igen")
                onClicked: recordingPage.moveOn(Qt.resolvedUrl("RecordingPage.qml"))
            }
        }

        PageHeader {
            objectName: "header"
            wrapMode: Text.WordWrap
            descriptionWrapMode: Text.WordWrap
            id: header
            title: recordingPage.microphoneMissing ? qsTr("Ingen mikrofon") : qsTr("Lyssnar")
            description: recordingPage.microphoneMissing ? "" : qsTr("Håll telefonen stilla")
        }

        Column {
            id: content
            width: parent.width
            y: Math.max(header.height, (parent.height - height) / 2)
            spacing: Theme.paddingLarge

            AudioDataVisualizer {
                id: graph
                objectName: "liveGraph"
                x: Theme.horizontalPageMargin
                width: Math.max(0, parent.width - 2 * Theme.horizontalPageMargin)
                // As high as the room below the header allows, at most a third of a phone's screen.
                height: Math.max(0, Math.min(3 * Theme.itemSizeHuge,
                                             recordingPage.height - header.height - progress.height
                                             - hints.height - 3 * Theme.paddingLarge))
                color: Theme.primaryColor
                highlightColor: Theme.highlightColor
                // Repainted 20 times a second: into a framebuffer object there is
                // no image of the whole graph to upload each time (3.8 MB on a
                // 1080 px phone), and it cost Qt 5.6 less CPU at every size.
                renderTarget: AudioDataVisualizer.FramebufferObject
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Ljudet som hörs")
            }

            // The bar moves with its label, a second at a time.
            ProgressBar {
                id: progress
                objectName: "timeLeft"
                width: parent.width
                opacity: recordingPage.microphoneMissing ? 0 : 1
                minimumValue: 0
                maximumValue: recordingPage.recordingSeconds
                value: recordingPage.recordingSeconds - recordingPage.secondsLeft
                //: %n is the number of seconds the recording still needs
                label: Catalogue.prose(qsTr("%n\u00A0s kvar", "", recordingPage.secondsLeft))
            }

            Column {
                id: hints
                x: Theme.horizontalPageMargin
                width: Math.max(0, parent.width - 2 * Theme.horizontalPageMargin)
                spacing: Theme.paddingSmall

                WrappingLabel {
                    id: hint
                    objectName: "noSoundHint"
                    width: parent.width
                    opacity: text.length > 0 ? 1 : 0
                    text: recordingPage.ticks < 1 ? ""
                          : recordingPage.microphoneMissing ? qsTr("Mikrofonen är inte tillgänglig")
                          : !recordingPage.heardBytes ? qsTr("Väntar på mikrofonen…")
                          // Silence, or a gap after sound was heard.
                          : recordingPage.quiet ? qsTr("Inget hörs – är mikrofonen på?")
                          : ""
                    color: Theme.highlightColor
                    horizontalAlignment: Text.AlignHCenter
                }
                WrappingLabel {
                    objectName: "retryHint"
                    width: parent.width
                    visible: recordingPage.microphoneMissing
                    text: qsTr("Kontrollera mikrofonen och dra ned för att lyssna igen")
                    color: Theme.secondaryHighlightColor
                    font.pixelSize: Theme.fontSizeSmall
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    // Every read of `data` hands the script engine a snapshot of the whole
    // recording, which stays until the engine collects it, and makes the next
    // capture write copy what was recorded. So the graph follows the recording
    // at a steady 20 frames a second instead of on every 10 ms notify, and the
    // snapshot it drew before is collected before the next one is taken.
    Timer {
        objectName: "graphFeed"
        interval: 50
        repeat: true
        // Nothing shows the graph while the application is in the background.
        running: recordingPage.bytesArrived && recordingPage.recording !== null && appWindow.applicationActive
        onTriggered: {
            gc()
            graph.data = recordingPage.recording.data
        }
    }
}
