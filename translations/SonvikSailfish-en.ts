<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sv_SE">
<context>
    <name>Catalogue</name>
    <message>
        <source>Bandsåg</source>
        <translation>Band saw</translation>
    </message>
    <message>
        <source>Bilhammare</source>
        <translation>Demolition hammer</translation>
    </message>
    <message>
        <source>Fogsvans</source>
        <translation>Hand saw</translation>
    </message>
    <message>
        <source>Hammare</source>
        <translation>Hammer</translation>
    </message>
    <message>
        <source>Högtryckstvätt</source>
        <translation>Pressure washer</translation>
    </message>
    <message>
        <source>Kofot</source>
        <translation>Crowbar</translation>
    </message>
    <message>
        <source>Mutterdragare</source>
        <translation>Impact wrench</translation>
    </message>
    <message>
        <source>Pelarborrmaskin</source>
        <translation>Drill press</translation>
    </message>
    <message>
        <source>Plåtsax</source>
        <translation>Tin snips</translation>
    </message>
    <message>
        <source>Sekatör</source>
        <translation>Pruning shears</translation>
    </message>
    <message>
        <source>Skruvdragare</source>
        <translation>Screwdriver</translation>
    </message>
    <message>
        <source>Slagborr</source>
        <translation>Hammer drill</translation>
    </message>
    <message>
        <source>Spikpistol</source>
        <translation>Nail gun</translation>
    </message>
    <message>
        <source>Sticksåg</source>
        <translation>Jigsaw</translation>
    </message>
    <message>
        <source>Symaskin</source>
        <translation>Sewing machine</translation>
    </message>
    <message>
        <source>Vinkelslip</source>
        <translation>Angle grinder</translation>
    </message>
    <message>
        <source>230V</source>
        <translation>230 V</translation>
    </message>
    <message>
        <source>Batteri</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Bensin</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Biceps</source>
        <translation>Muscle</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Kraft</source>
        <translation>Hand power</translation>
    </message>
    <message>
        <source>Luft</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Ånga</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Polished</translation>
    </message>
    <message>
        <source>Blå</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Grå</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Grön</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Gul</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Guld</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Ljusblå</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>Mörkgrå</source>
        <translation>Dark grey</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Röd</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Snorgrön</source>
        <translation>Slime green</translation>
    </message>
    <message>
        <source>Svart</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Trä</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>Turkos</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Betong</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>Blötjärn</source>
        <translation>Wrought iron</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Stål</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>Järn</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>Oxiderad Aluminium</source>
        <translation>Oxidised aluminium</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Jord</source>
        <translation>Soil</translation>
    </message>
    <message>
        <source>Grus</source>
        <translation>Gravel</translation>
    </message>
    <message>
        <source>Ek</source>
        <translation>Oak</translation>
    </message>
    <message>
        <source>Björk</source>
        <translation>Birch</translation>
    </message>
    <message>
        <source>Tyg</source>
        <translation>Fabric</translation>
    </message>
    <message>
        <source>Plast</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>Nylon</source>
        <translation>Nylon</translation>
    </message>
    <message>
        <source>Plåt</source>
        <translation>Sheet metal</translation>
    </message>
    <message>
        <source>Tapet</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>Glas</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silicone</translation>
    </message>
    <message>
        <source>Gummi</source>
        <translation>Rubber</translation>
    </message>
    <message>
        <source>Gjutjärn</source>
        <translation>Cast iron</translation>
    </message>
    <message>
        <source>Plexiglas</source>
        <translation>Acrylic glass</translation>
    </message>
    <message>
        <source>Papper</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Kakel</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Wellpapp</source>
        <translation>Corrugated board</translation>
    </message>
    <message>
        <source>Kartong</source>
        <translation>Cardboard</translation>
    </message>
    <message>
        <source>Eternit</source>
        <translation>Fibre cement</translation>
    </message>
    <message>
        <source>Asbest</source>
        <translation>Asbestos</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>Linen</translation>
    </message>
    <message>
        <source>Koppar</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>Circuit board</translation>
    </message>
    <message>
        <source>Teflon</source>
        <translation>Teflon</translation>
    </message>
    <message>
        <source>Kisel</source>
        <translation>Silicon</translation>
    </message>
    <message>
        <source>PVC</source>
        <translation>PVC</translation>
    </message>
    <message>
        <source>Fjäderstål</source>
        <translation>Spring steel</translation>
    </message>
    <message>
        <source>Tegel</source>
        <translation>Brick</translation>
    </message>
    <message>
        <source>Hud</source>
        <translation>Skin</translation>
    </message>
</context>
<context>
    <name>CoverPage</name>
    <message>
        <source>Lyssnar</source>
        <translation>Listening</translation>
    </message>
    <message>
        <source>Analyserar</source>
        <translation>Analyzing</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ingen träff</source>
        <translation>No match</translation>
    </message>
    <message>
        <source>Inget ljud hördes</source>
        <translation>No sound heard</translation>
    </message>
    <message numerus="yes">
        <source>%n s kvar</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo att lyssna</source>
        <translation>Ready to listen</translation>
    </message>
    <message>
        <source>på %1</source>
        <extracomment>%1 is the material that the tool works on</extracomment>
        <translation>on %1</translation>
    </message>
    <message>
        <source>Ingen mikrofon</source>
        <translation>No microphone</translation>
    </message>
</context>
<context>
    <name>DetailPage</name>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>The recorded sound</translation>
    </message>
    <message>
        <source>Träff</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Märke</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Drivs med</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Färg</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Beskrivning</source>
        <translation>Description</translation>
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
        <source>Ljudet som hörs</source>
        <translation>The sound it hears</translation>
    </message>
    <message>
        <source>Lyssnar</source>
        <translation>Listening</translation>
    </message>
    <message numerus="yes">
        <source>%n s kvar</source>
        <extracomment>%n is the number of seconds the recording still needs</extracomment>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
    <message>
        <source>Mikrofonen är inte tillgänglig</source>
        <translation>The microphone is not available</translation>
    </message>
</context>
<context>
    <name>ResultItem</name>
    <message>
        <source>%1 %</source>
        <extracomment>How well the sound matches, in percent</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>på %1</source>
        <extracomment>%1 is the material that the tool works on</extracomment>
        <translation>on %1</translation>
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
        <source>Lyssna igen</source>
        <translation>Listen again</translation>
    </message>
    <message>
        <source>Inget ljud hördes</source>
        <translation>No sound heard</translation>
    </message>
    <message>
        <source>Gå närmare ljudet och dra ned för att lyssna igen</source>
        <translation>Move closer to the sound and pull down to listen again</translation>
    </message>
    <message>
        <source>Mikrofonen är inte tillgänglig</source>
        <translation>The microphone is not available</translation>
    </message>
    <message>
        <source>Kontrollera mikrofonen och dra ned för att lyssna igen</source>
        <translation>Check the microphone and pull down to listen again</translation>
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
    <message>
        <source>Lyssna</source>
        <translation>Listen</translation>
    </message>
</context>
</TS>
