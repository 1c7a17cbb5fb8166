import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Build.js" as Build
import "Catalogue.js" as Catalogue

// What the application is, which version, what becomes of the sound it
// records, and under which licence.
Page {
    id: aboutPage
    objectName: "aboutPage"
    allowedOrientations: Orientation.All

    SilicaFlickable {
        anchors.fill: parent
        contentHeight: column.height + Theme.paddingLarge

        Column {
            id: column
            width: parent.width
            spacing: Theme.paddingLarge

            PageHeader {
                objectName: "header"
                wrapMode: Text.WordWrap
                title: qsTr("Om Sonvik")
            }

            Column {
                x: Theme.horizontalPageMargin
                width: parent.width - 2 * Theme.horizontalPageMargin
                spacing: Theme.paddingMedium

                WrappingLabel {
                    width: parent.width
                    text: "Sonvik"
                    color: Theme.highlightColor
                    font.pixelSize: Theme.fontSizeExtraLarge
                }
                WrappingLabel {
                    objectName: "aboutVersion"
                    width: parent.width
                    //: %1 is the application's version number
                    text: qsTr("Version %1").arg(Build.version)
                    color: Theme.secondaryColor
                    font.pixelSize: Theme.fontSizeSmall
                }
                WrappingLabel {
                    objectName: "aboutCopyright"
                    width: parent.width
                    //: %1 are the years of the copyright
                    text: qsTr("© %1 Sonviks utvecklare").arg(Build.copyrightYears)
                    color: Theme.secondaryColor
                    font.pixelSize: Theme.fontSizeSmall
                }
            }

            WrappingLabel {
                objectName: "aboutCatalogue"
                x: Theme.horizontalPageMargin
                width: parent.width - 2 * Theme.horizontalPageMargin
                //: %n is the number of tools in the catalogue
                text: Catalogue.prose(qsTr("Sonvik lyssnar några sekunder på ett verktyg som arbetar och visar vilka av "
                                           + "katalogens %n verktyg och vilket material det kan vara.", "",
                                           ResultPageViewModel.ToolCount))
                color: Theme.highlightColor
            }
            WrappingLabel {
                objectName: "aboutSimulated"
                x: Theme.horizontalPageMargin
                width: parent.width - 2 * Theme.horizontalPageMargin
                text: qsTr("Analysen är simulerad: träffarna dras slumpvis utifrån inspelningen, "
                           + "inte genom att jämföra den med lagrade ljud.")
                color: Theme.highlightColor
            }

            SectionHeader {
                text: qsTr("Inspelningen")
            }
            WrappingLabel {
                objectName: "aboutSound"
                x: Theme.horizontalPageMargin
                width: parent.width - 2 * Theme.horizontalPageMargin
                text: qsTr("Inspelningen finns bara i minnet, så länge sidorna behöver den. Den sparas aldrig "
                           + "och skickas ingenstans, och den är borta när sidorna stängs.")
                color: Theme.highlightColor
            }

            SectionHeader {
                text: qsTr("Licens")
            }
            WrappingLabel {
                objectName: "aboutLicence"
                x: Theme.horizontalPageMargin
                width: parent.width - 2 * Theme.horizontalPageMargin
                // The recipe's licence in the user's language where it is a
                // word; a licence's name (GPLv2) stays as it is.
                readonly property var words: { "Proprietary": qsTr("Proprietär") }
                text: words[Build.licence] || Build.licence
                color: Theme.highlightColor
            }
        }

        VerticalScrollDecorator {}
    }
}
