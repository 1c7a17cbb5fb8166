<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sv_SE">
<context>
    <name>AboutPage</name>
    <message>
        <source>Om Sonvik</source>
        <translation>About Sonvik</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the application&apos;s version number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message numerus="yes">
        <source>Sonvik lyssnar några sekunder på ett verktyg som arbetar och visar vilka av katalogens %n verktyg och vilket material det kan vara.</source>
        <extracomment>%n is the number of tools in the catalogue</extracomment>
        <translation>
            <numerusform>Sonvik listens for a few seconds to a tool at work and shows which of the catalogue&apos;s %n tool and which material it might be.</numerusform>
            <numerusform>Sonvik listens for a few seconds to a tool at work and shows which of the catalogue&apos;s %n tools and which material it might be.</numerusform>
        </translation>
    </message>
    <message>
        <source>Analysen är simulerad: träffarna dras slumpvis utifrån inspelningen, inte genom att jämföra den med lagrade ljud.</source>
        <translation>The analysis is simulated: the matches are drawn at random from the recording, not found by comparing it with stored sounds.</translation>
    </message>
    <message>
        <source>Licens</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>© %1 Sonviks utvecklare</source>
        <extracomment>%1 are the years of the copyright</extracomment>
        <translation>© %1 the Sonvik developers</translation>
    </message>
    <message>
        <source>Inspelningen</source>
        <translation>The recording</translation>
    </message>
    <message>
        <source>Inspelningen finns bara i minnet, så länge sidorna behöver den. Den sparas aldrig och skickas ingenstans, och den är borta när sidorna stängs.</source>
        <translation>The recording is kept only in memory, for as long as the pages need it. It is never saved or sent anywhere, and it is gone once the pages close.</translation>
    </message>
    <message>
        <source>Proprietär</source>
        <translation>Proprietary</translation>
    </message>
</context>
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
    <message>
        <source>LED-belysning och ergonomiskt handtag. 18V. 2,5kg. SDS-Plus</source>
        <translation>LED light and ergonomic handle. 18 V. 2.5 kg. SDS-Plus</translation>
    </message>
    <message>
        <source>Slagstyrka på 1,7J. Upp till 153 hål. Effektivt arbete 2,6kg.</source>
        <translation>Impact energy of 1.7 J. Up to 153 holes. Efficient work, 2.6 kg.</translation>
    </message>
    <message>
        <source>Klarar betongborrning upp till 20mm. 4400 slag/min. Rotationsstopp.</source>
        <translation>Drills concrete up to 20 mm. 4400 blows/min. Rotation stop.</translation>
    </message>
    <message>
        <source>Nyckellös chuck. Levereras med djupanslag och sidohandtag. 230 V.</source>
        <translation>Keyless chuck. Comes with depth stop and side handle. 230 V.</translation>
    </message>
    <message>
        <source>Fyrväxlad med bröstsköld. 4 m kabel. Konisk spindel. Hög kontaktkraft.</source>
        <translation>Four gears with breastplate. 4 m cable. Taper spindle. High contact force.</translation>
    </message>
    <message>
        <source>Twinhammer huset är tillverkad i komposit.</source>
        <translation>The twin-hammer housing is made of composite.</translation>
    </message>
    <message>
        <source>Baserad på populära 2135QTiMAX 1,8 kg.</source>
        <translation>Based on the popular 2135QTiMAX. 1.8 kg.</translation>
    </message>
    <message>
        <source>610Nm 112 mm.</source>
        <translation>610 Nm. 112 mm.</translation>
    </message>
    <message>
        <source>M18 Heavy-Duty FUEL REDLITHIUM-ION™ stapelbar väska.</source>
        <translation>M18 Heavy-Duty FUEL REDLITHIUM-ION™ stackable case.</translation>
    </message>
    <message>
        <source>Täcker ett brett spektrum av arbetsuppgifter. 30 cm per minut. Enkel att transportera.</source>
        <translation>Covers a wide range of tasks. 30 cm per minute. Easy to carry.</translation>
    </message>
    <message>
        <source>Ergonomiskt D-handtag. Låsbar brytare. Dubbelisolerat aluminiumhus. Verktygsfäste för tre typer av mejslar.</source>
        <translation>Ergonomic D handle. Lockable switch. Double-insulated aluminium housing. Tool holder for three kinds of chisel.</translation>
    </message>
    <message>
        <source>Endast 8m/S2 rekyldämpade handtag. Självbrytande kol.</source>
        <translation>Only 8 m/s² with vibration-damped handles. Self-stopping carbon brushes.</translation>
    </message>
    <message>
        <source>16-24 mm borrning, max 10% lättare Slirkoppling </source>
        <translation>16–24 mm drilling, up to 10% lighter. Slip clutch </translation>
    </message>
    <message>
        <source>Geringsbart ±45°. Nollspänningsskydd. Dorn och nycklar.</source>
        <translation>Mitres ±45°. No-volt release. Arbor and keys.</translation>
    </message>
    <message>
        <source>Lackerat aluminiumhölje. Rörligt borrbord</source>
        <translation>Lacquered aluminium casing. Movable drilling table</translation>
    </message>
    <message>
        <source>Trespaksnav. 400. 3-fas. 50 Hz﻿</source>
        <translation>Three-step pulley. 400 V. Three-phase. 50 Hz﻿</translation>
    </message>
    <message>
        <source>Snedskurna kugghjul. Runt bord med T-spår. IP 44</source>
        <translation>Helical gears. Round table with T-slots. IP 44</translation>
    </message>
    <message>
        <source>Enkel figursågning. 4-stegspendling. Verktygslös djupurladdning.</source>
        <translation>Easy figure sawing. Four-step pendulum action. Tool-free depth release.</translation>
    </message>
    <message>
        <source>Extra behaglig prestanda. Optimal sikt över såglinjen. Noggranna arbeten. Icke repande.</source>
        <translation>Extra comfortable performance. Clear view of the cutting line. Precise work. Non-marring.</translation>
    </message>
    <message>
        <source>T-fäste. Gummibelagt handtag. STANDARD dammutsugsport. Intelligent strömbrytare.</source>
        <translation>T-shank. Rubber-coated handle. STANDARD dust extraction port. Smart switch.</translation>
    </message>
    <message>
        <source>Underlättar när du ska såga. Kan minska mängden spån. Sidoanslag för bättre kontroll.</source>
        <translation>Makes sawing easier. Can cut down the amount of chips. Side fence for better control.</translation>
    </message>
    <message>
        <source>Kapning av vanliga material. Idealisk för kapning även över huvudet. Upphängningskrok.</source>
        <translation>Cuts common materials. Ideal for cutting overhead too. Hanging hook.</translation>
    </message>
    <message>
        <source>För den entusiastiske hobbysnickaren. Klarar både finlir och större arbeten. Snabbspak.</source>
        <translation>For the keen hobby woodworker. Handles fine detail and larger jobs alike. Quick-release lever.</translation>
    </message>
    <message>
        <source>Brivold större sågserie. Kontrollpanelen är i sig unik. Aktiv och passiv säkerhet.</source>
        <translation>Brivold&apos;s larger saw series. The control panel is unique in itself. Active and passive safety.</translation>
    </message>
    <message>
        <source>Ljudeffekt 95.0 dB(A). Svetsad stålkonstruktion förhindrar oavsiktlig start.</source>
        <translation>Sound power 95.0 dB(A). Welded steel frame prevents accidental starts.</translation>
    </message>
    <message>
        <source>Spindellås och engrepps snabbchuck. Kompakt ramkonstruktion.</source>
        <translation>Spindle lock and one-grip quick chuck. Compact frame.</translation>
    </message>
    <message>
        <source>0,64kg. Batteriet når full kapacitet.</source>
        <translation>0.64 kg. The battery reaches full capacity.</translation>
    </message>
    <message>
        <source>Tyska verktyg. För hemma- och industriellt bruk. 140 års erfarenhet.</source>
        <translation>German tools. For home and industrial use. 140 years of experience.</translation>
    </message>
    <message>
        <source>Ferdan Kvisto förändras ständigt. Speciellt för virkeshantering.</source>
        <translation>Ferdan Kvisto keeps changing. Made for timber handling.</translation>
    </message>
    <message>
        <source>Nürtingen i Tyskland och Shanghai i Kina. Den första vinkelslipen.</source>
        <translation>Nürtingen in Germany and Shanghai in China. The first angle grinder.</translation>
    </message>
    <message>
        <source>Fläktsystem. Sprängskydd. Smal greppomkrets. Återstartsskydd.</source>
        <translation>Fan system. Burst protection. Slim grip. Restart protection.</translation>
    </message>
    <message>
        <source>Epoxybehandlat fält och ankare. Extra platt växelhuvud.</source>
        <translation>Epoxy-treated field and armature. Extra flat gear head.</translation>
    </message>
    <message>
        <source>Ställbart stödhandtag. LiveTool Indicator. GripZone.</source>
        <translation>Adjustable side handle. LiveTool Indicator. GripZone.</translation>
    </message>
    <message>
        <source>POWERSTATE line lock-out. FIXTEC mutter. Stapelbar HD.</source>
        <translation>POWERSTATE line lock-out. FIXTEC nut. Stackable HD.</translation>
    </message>
    <message>
        <source>EC-motor. Kompakt och sladdlös. Smidiga skivbyten.</source>
        <translation>EC motor. Compact and cordless. Easy disc changes.</translation>
    </message>
    <message>
        <source>Rundmagasin. Panelfot. Justerbar bälteskrok. Underhållsvänlig.</source>
        <translation>Coil magazine. Panel foot. Adjustable belt hook. Easy to maintain.</translation>
    </message>
    <message>
        <source>Returluftutsläpp i bakkant. Enkel- eller serieskott. Inbyggt LED-ljus.</source>
        <translation>Rear air exhaust. Single or contact firing. Built-in LED light.</translation>
    </message>
    <message>
        <source>För vinklad F16 dyckert. Skjuter antal.</source>
        <translation>For angled F16 brads. Counts its shots.</translation>
    </message>
    <message>
        <source>5,3 Kg. Eftersträvar innovation. Fabriker i USA, Kina, Storbritannien, Rumänien och Brasilien.</source>
        <translation>5.3 kg. Strives for innovation. Factories in the USA, China, the UK, Romania and Brazil.</translation>
    </message>
    <message>
        <source>Aluminiummagasin. För spik.</source>
        <translation>Aluminium magazine. For nails.</translation>
    </message>
    <message>
        <source>Fina snitt. Praktisk såg. Kompakt.</source>
        <translation>Fine cuts. Handy saw. Compact.</translation>
    </message>
    <message>
        <source>Teflonbehandlat blad.</source>
        <translation>Teflon-coated blade.</translation>
    </message>
    <message>
        <source>7 Tänder. Bra på stöt.</source>
        <translation>7 teeth. Good on the push stroke.</translation>
    </message>
    <message>
        <source>Lillebror till Sandvik 277. Ditt livs såg.</source>
        <translation>Little brother of the Sandvik 277. The saw of your life.</translation>
    </message>
    <message>
        <source>Skräddarsyr. WiFi. Animerade steg-för-steg. Kreativa drömmar.</source>
        <translation>Made to measure. Wi-Fi. Animated step-by-step guides. Creative dreams.</translation>
    </message>
    <message>
        <source>Sicksack. Spolningsautomatik. Sömnadshastighet: 350.</source>
        <translation>Zigzag. Automatic bobbin winding. Sewing speed: 350.</translation>
    </message>
    <message>
        <source>Senaste modellen. Frontmatad spolkapsel. Lätt att förstå.</source>
        <translation>Latest model. Front-loading bobbin case. Easy to understand.</translation>
    </message>
    <message>
        <source>Låg egenvikt. Dubbelhärdade kanter. Magnetisk spikhållare. Driver som en 28 oz.</source>
        <translation>Light weight. Double-hardened edges. Magnetic nail holder. Drives like a 28 oz.</translation>
    </message>
    <message>
        <source>Stålrörskaft. Greppvänlig.</source>
        <translation>Tubular steel shaft. Easy to grip.</translation>
    </message>
    <message>
        <source>Helsmidd. Gummihandtag.</source>
        <translation>Forged in one piece. Rubber handle.</translation>
    </message>
    <message>
        <source>1045 medium. Öppnar burkar. Funktioner för spikutdragning.</source>
        <translation>1045 medium. Opens tins. Made for pulling nails.</translation>
    </message>
    <message>
        <source>Klysen är optimerad. Kan användas som regelriktare. Ställbar i nio steg.</source>
        <translation>The claw is optimised. Works as a stud straightener. Adjustable in nine steps.</translation>
    </message>
    <message>
        <source>Smidig kofot för att riva.</source>
        <translation>Handy crowbar for demolition.</translation>
    </message>
    <message>
        <source>Smidig ryggsele. Justerbar bladöppning. Klipper grenar.</source>
        <translation>Comfortable shoulder harness. Adjustable blade opening. Cuts branches.</translation>
    </message>
    <message>
        <source>Klassikern bland sekatörer. Är modern. Säker låsning.</source>
        <translation>The classic among secateurs. Modern all the same. Safe locking.</translation>
    </message>
    <message>
        <source>Når nästan överallt. Helt och hållet gömd. Håller växtmaterialet på plats.</source>
        <translation>Reaches almost everywhere. Fully concealed. Holds the plant material in place.</translation>
    </message>
    <message>
        <source>Plåtsax med klippkapacitet.</source>
        <translation>Tin snips with cutting capacity.</translation>
    </message>
    <message>
        <source>Kort, översikt över klippstället Robust utförande </source>
        <translation>Short, clear view of the cutting point. Robust build </translation>
    </message>
    <message>
        <source>1 mm mjukt stålplåt. Smal konstruktion. Startar i fall.</source>
        <translation>1 mm mild steel sheet. Slim design. Starts in case.</translation>
    </message>
    <message>
        <source>Fyrfaldigt säkerhetssystem. Keramikbelagda pumpkolvar. Totalstopp.</source>
        <translation>Fourfold safety system. Ceramic-coated pump pistons. Total stop.</translation>
    </message>
    <message>
        <source>rengöring runt huset</source>
        <translation>Cleaning around the house</translation>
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
        <translation>Analysing</translation>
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
        <translation>Analysing</translation>
    </message>
    <message numerus="yes">
        <source>Väljer träffar bland %n verktyg</source>
        <extracomment>%n is the number of tools in the catalogue</extracomment>
        <translation>
            <numerusform>Choosing matches from %n tool</numerusform>
            <numerusform>Choosing matches from %n tools</numerusform>
        </translation>
    </message>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>The recorded sound</translation>
    </message>
    <message>
        <source>Simulerad analys</source>
        <translation>Simulated analysis</translation>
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
    <message>
        <source>Lyssna igen</source>
        <translation>Listen again</translation>
    </message>
    <message>
        <source>Ingen mikrofon</source>
        <translation>No microphone</translation>
    </message>
    <message>
        <source>Kontrollera mikrofonen och dra ned för att lyssna igen</source>
        <translation>Check the microphone and pull down to listen again</translation>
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
        <translation>No tool recognised</translation>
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
    <message>
        <source>Ingen mikrofon</source>
        <translation>No microphone</translation>
    </message>
    <message>
        <source>Inget ljud</source>
        <translation>No sound</translation>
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
    <message>
        <source>Om Sonvik</source>
        <translation>About Sonvik</translation>
    </message>
</context>
</TS>
