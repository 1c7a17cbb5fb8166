<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sv_SE">
<context>
    <name>BusyIndicator</name>
    <message>
        <source>Analyserar</source>
        <translation>Analyzing</translation>
    </message>
</context>
<context>
    <name>ListenButton</name>
    <message>
        <source>Lyssna</source>
        <translation>Listen</translation>
    </message>
</context>
<context>
    <name>MatchingPage</name>
    <message>
        <source>Analyserar</source>
        <translation>Analyzing</translation>
    </message>
    <message numerus="yes">
        <source>Jämför ljudet med %n verktyg</source>
        <extracomment>%n is the number of tools in the catalogue</extracomment>
        <translation>
            <numerusform>Comparing the sound against %n tool</numerusform>
            <numerusform>Comparing the sound against %n tools</numerusform>
        </translation>
    </message>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>The recorded sound</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RecordingPage</name>
    <message>
        <source>Håll telefonen stilla</source>
        <translation>Hold the phone still</translation>
    </message>
    <message>
        <source>Hör inget – är mikrofonen på?</source>
        <translation>Can’t hear anything – is the microphone on?</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lyssnar%1</source>
        <extracomment>%1 is one to three dots, one more every second</extracomment>
        <translation>Listening%1</translation>
    </message>
    <message>
        <source>Ljudet som hörs</source>
        <translation>The sound it hears</translation>
    </message>
</context>
<context>
    <name>ResultCard</name>
    <message>
        <source>på %1</source>
        <extracomment>%1 is the material that the tool works on, a Swedish catalogue name</extracomment>
        <translation>on %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How well the sound matches, in percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>The recorded sound</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Resultat</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Bästa träffen först</source>
        <translation>Best match first</translation>
    </message>
    <message>
        <source>Inget verktyg känns igen</source>
        <translation>No tool recognized</translation>
    </message>
    <message>
        <source>Gå närmare ljudet och försök igen.</source>
        <translation>Get closer to the sound and try again.</translation>
    </message>
    <message>
        <source>Lyssna igen</source>
        <translation>Listen again</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Vilket verktyg låter så?</source>
        <translation>Which tool makes that sound?</translation>
    </message>
    <message>
        <source>Håll telefonen nära verktyget och tryck för att lyssna.</source>
        <translation>Hold the phone close to the tool and tap to listen.</translation>
    </message>
</context>
</TS>
