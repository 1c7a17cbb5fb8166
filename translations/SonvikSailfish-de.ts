<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="sv_SE">
<context>
    <name>AboutPage</name>
    <message>
        <source>Om Sonvik</source>
        <translation>Über Sonvik</translation>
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
            <numerusform>Sonvik hört einem arbeitenden Werkzeug einige Sekunden lang zu und zeigt, welches Werkzeug (%n im Katalog) und welches Material es sein könnte.</numerusform>
            <numerusform>Sonvik hört einem arbeitenden Werkzeug einige Sekunden lang zu und zeigt, welches der %n Werkzeuge im Katalog und welches Material es sein könnte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Analysen är simulerad: träffarna dras slumpvis utifrån inspelningen, inte genom att jämföra den med lagrade ljud.</source>
        <translation>Die Analyse ist simuliert: Die Treffer werden zufällig aus der Aufnahme gezogen, nicht durch einen Vergleich mit gespeicherten Klängen gefunden.</translation>
    </message>
    <message>
        <source>Licens</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>© %1 Sonviks utvecklare</source>
        <extracomment>%1 are the years of the copyright</extracomment>
        <translation>© %1 die Entwickler von Sonvik</translation>
    </message>
    <message>
        <source>Inspelningen</source>
        <translation>Die Aufnahme</translation>
    </message>
    <message>
        <source>Inspelningen finns bara i minnet, så länge sidorna behöver den. Den sparas aldrig och skickas ingenstans, och den är borta när sidorna stängs.</source>
        <translation>Die Aufnahme bleibt nur im Arbeitsspeicher, solange die Seiten sie brauchen. Sie wird nie gespeichert oder irgendwohin gesendet und ist gelöscht, sobald die Seiten geschlossen sind.</translation>
    </message>
    <message>
        <source>Proprietär</source>
        <translation>Proprietär</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Bandsåg</source>
        <translation>Bandsäge</translation>
    </message>
    <message>
        <source>Bilhammare</source>
        <translation>Abbruchhammer</translation>
    </message>
    <message>
        <source>Fogsvans</source>
        <translation>Fuchsschwanz</translation>
    </message>
    <message>
        <source>Hammare</source>
        <translation>Hammer</translation>
    </message>
    <message>
        <source>Högtryckstvätt</source>
        <translation>Hochdruckreiniger</translation>
    </message>
    <message>
        <source>Kofot</source>
        <translation>Kuhfuß</translation>
    </message>
    <message>
        <source>Mutterdragare</source>
        <translation>Schlagschrauber</translation>
    </message>
    <message>
        <source>Pelarborrmaskin</source>
        <translation>Säulenbohrmaschine</translation>
    </message>
    <message>
        <source>Plåtsax</source>
        <translation>Blechschere</translation>
    </message>
    <message>
        <source>Sekatör</source>
        <translation>Gartenschere</translation>
    </message>
    <message>
        <source>Skruvdragare</source>
        <translation>Bohrschrauber</translation>
    </message>
    <message>
        <source>Slagborr</source>
        <translation>Bohrhammer</translation>
    </message>
    <message>
        <source>Spikpistol</source>
        <translation>Nagler</translation>
    </message>
    <message>
        <source>Sticksåg</source>
        <translation>Stichsäge</translation>
    </message>
    <message>
        <source>Symaskin</source>
        <translation>Nähmaschine</translation>
    </message>
    <message>
        <source>Vinkelslip</source>
        <translation>Winkelschleifer</translation>
    </message>
    <message>
        <source>230V</source>
        <translation>230 V</translation>
    </message>
    <message>
        <source>Batteri</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Bensin</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Biceps</source>
        <translation>Muskelkraft</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Kraft</source>
        <translation>Handkraft</translation>
    </message>
    <message>
        <source>Luft</source>
        <translation>Druckluft</translation>
    </message>
    <message>
        <source>Ånga</source>
        <translation>Dampf</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Metallisch blank</translation>
    </message>
    <message>
        <source>Blå</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Grå</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Grön</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Gul</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Guld</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Ljusblå</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Mörkgrå</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Röd</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Snorgrön</source>
        <translation>Giftgrün</translation>
    </message>
    <message>
        <source>Svart</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Trä</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Turkos</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Betong</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>Blötjärn</source>
        <translation>Schmiedeeisen</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Stål</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Järn</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Oxiderad Aluminium</source>
        <translation>Aluminium (oxidiert)</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Jord</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Grus</source>
        <translation>Kies</translation>
    </message>
    <message>
        <source>Ek</source>
        <translation>Eiche</translation>
    </message>
    <message>
        <source>Björk</source>
        <translation>Birke</translation>
    </message>
    <message>
        <source>Tyg</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <source>Plast</source>
        <translation>Kunststoff</translation>
    </message>
    <message>
        <source>Nylon</source>
        <translation>Nylon</translation>
    </message>
    <message>
        <source>Plåt</source>
        <translation>Blech</translation>
    </message>
    <message>
        <source>Tapet</source>
        <translation>Tapete</translation>
    </message>
    <message>
        <source>Glas</source>
        <translation>Glas</translation>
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
        <translation>Silikon</translation>
    </message>
    <message>
        <source>Gummi</source>
        <translation>Gummi</translation>
    </message>
    <message>
        <source>Gjutjärn</source>
        <translation>Gusseisen</translation>
    </message>
    <message>
        <source>Plexiglas</source>
        <translation>Plexiglas</translation>
    </message>
    <message>
        <source>Papper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Kakel</source>
        <translation>Fliesen</translation>
    </message>
    <message>
        <source>Wellpapp</source>
        <translation>Wellpappe</translation>
    </message>
    <message>
        <source>Kartong</source>
        <translation>Karton</translation>
    </message>
    <message>
        <source>Eternit</source>
        <translation>Faserzement</translation>
    </message>
    <message>
        <source>Asbest</source>
        <translation>Asbest</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>Koppar</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>Leiterplatte</translation>
    </message>
    <message>
        <source>Teflon</source>
        <translation>Teflon</translation>
    </message>
    <message>
        <source>Kisel</source>
        <translation>Silizium</translation>
    </message>
    <message>
        <source>PVC</source>
        <translation>PVC</translation>
    </message>
    <message>
        <source>Fjäderstål</source>
        <translation>Federstahl</translation>
    </message>
    <message>
        <source>Tegel</source>
        <translation>Ziegel</translation>
    </message>
    <message>
        <source>Hud</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>LED-belysning och ergonomiskt handtag. 18V. 2,5kg. SDS-Plus</source>
        <translation>LED-Licht und ergonomischer Griff. 18 V. 2,5 kg. SDS-Plus.</translation>
    </message>
    <message>
        <source>Slagstyrka på 1,7J. Upp till 153 hål. Effektivt arbete 2,6kg.</source>
        <translation>Schlagenergie 1,7 J. Bis zu 153 Löcher. Effizientes Arbeiten, 2,6 kg.</translation>
    </message>
    <message>
        <source>Klarar betongborrning upp till 20mm. 4400 slag/min. Rotationsstopp.</source>
        <translation>Bohrt in Beton bis 20 mm. 4400 Schläge/min. Drehstopp.</translation>
    </message>
    <message>
        <source>Nyckellös chuck. Levereras med djupanslag och sidohandtag. 230 V.</source>
        <translation>Schnellspannbohrfutter. Mit Tiefenanschlag und Zusatzhandgriff. 230 V.</translation>
    </message>
    <message>
        <source>Fyrväxlad med bröstsköld. 4 m kabel. Konisk spindel. Hög kontaktkraft.</source>
        <translation>Vier Gänge, mit Brustplatte. 4 m Kabel. Kegelspindel. Hohe Anpresskraft.</translation>
    </message>
    <message>
        <source>Twinhammer huset är tillverkad i komposit.</source>
        <translation>Das Twinhammer-Gehäuse ist aus Verbundwerkstoff.</translation>
    </message>
    <message>
        <source>Baserad på populära 2135QTiMAX 1,8 kg.</source>
        <translation>Basiert auf dem beliebten 2135QTiMAX. 1,8 kg.</translation>
    </message>
    <message>
        <source>610Nm 112 mm.</source>
        <translation>610 Nm. 112 mm.</translation>
    </message>
    <message>
        <source>M18 Heavy-Duty FUEL REDLITHIUM-ION™ stapelbar väska.</source>
        <translation>M18 Heavy-Duty FUEL REDLITHIUM-ION™, stapelbarer Koffer.</translation>
    </message>
    <message>
        <source>Täcker ett brett spektrum av arbetsuppgifter. 30 cm per minut. Enkel att transportera.</source>
        <translation>Für ein breites Spektrum an Arbeiten. 30 cm pro Minute. Leicht zu transportieren.</translation>
    </message>
    <message>
        <source>Ergonomiskt D-handtag. Låsbar brytare. Dubbelisolerat aluminiumhus. Verktygsfäste för tre typer av mejslar.</source>
        <translation>Ergonomischer D-Griff. Feststellbarer Schalter. Schutzisoliertes Aluminiumgehäuse. Werkzeugaufnahme für drei Meißelarten.</translation>
    </message>
    <message>
        <source>Endast 8m/S2 rekyldämpade handtag. Självbrytande kol.</source>
        <translation>Nur 8 m/s² dank schwingungsgedämpfter Griffe. Abschaltkohlen.</translation>
    </message>
    <message>
        <source>16-24 mm borrning, max 10% lättare Slirkoppling </source>
        <translation>Bohren von 16–24 mm, bis zu 10 % leichter. Rutschkupplung.</translation>
    </message>
    <message>
        <source>Geringsbart ±45°. Nollspänningsskydd. Dorn och nycklar.</source>
        <translation>Auf ±45° schwenkbar. Nullspannungsauslöser. Dorn und Schlüssel.</translation>
    </message>
    <message>
        <source>Lackerat aluminiumhölje. Rörligt borrbord</source>
        <translation>Lackiertes Aluminiumgehäuse. Verstellbarer Bohrtisch.</translation>
    </message>
    <message>
        <source>Trespaksnav. 400. 3-fas. 50 Hz﻿</source>
        <translation>Dreistufige Riemenscheibe. 400 V. Drehstrom. 50 Hz.</translation>
    </message>
    <message>
        <source>Snedskurna kugghjul. Runt bord med T-spår. IP 44</source>
        <translation>Schrägverzahnte Zahnräder. Runder Tisch mit T-Nuten. IP 44.</translation>
    </message>
    <message>
        <source>Enkel figursågning. 4-stegspendling. Verktygslös djupurladdning.</source>
        <translation>Einfaches Figurensägen. 4-stufige Pendelung. Werkzeuglose Tiefenentriegelung.</translation>
    </message>
    <message>
        <source>Extra behaglig prestanda. Optimal sikt över såglinjen. Noggranna arbeten. Icke repande.</source>
        <translation>Besonders angenehme Leistung. Optimale Sicht auf die Schnittlinie. Präzises Arbeiten. Kratzfrei.</translation>
    </message>
    <message>
        <source>T-fäste. Gummibelagt handtag. STANDARD dammutsugsport. Intelligent strömbrytare.</source>
        <translation>T-Schaft. Gummierter Griff. STANDARD-Absauganschluss. Intelligenter Schalter.</translation>
    </message>
    <message>
        <source>Underlättar när du ska såga. Kan minska mängden spån. Sidoanslag för bättre kontroll.</source>
        <translation>Erleichtert das Sägen. Kann die Spanmenge verringern. Parallelanschlag für bessere Kontrolle.</translation>
    </message>
    <message>
        <source>Kapning av vanliga material. Idealisk för kapning även över huvudet. Upphängningskrok.</source>
        <translation>Zum Ablängen gängiger Materialien. Ideal auch für Schnitte über Kopf. Aufhängehaken.</translation>
    </message>
    <message>
        <source>För den entusiastiske hobbysnickaren. Klarar både finlir och större arbeten. Snabbspak.</source>
        <translation>Für den begeisterten Hobbytischler. Schafft Feinarbeiten ebenso wie größere Projekte. Schnellspannhebel.</translation>
    </message>
    <message>
        <source>Brivold större sågserie. Kontrollpanelen är i sig unik. Aktiv och passiv säkerhet.</source>
        <translation>Die größere Sägeserie von Brivold. Das Bedienfeld ist für sich schon einzigartig. Aktive und passive Sicherheit.</translation>
    </message>
    <message>
        <source>Ljudeffekt 95.0 dB(A). Svetsad stålkonstruktion förhindrar oavsiktlig start.</source>
        <translation>Schallleistung 95,0 dB(A). Geschweißte Stahlkonstruktion verhindert unbeabsichtigtes Anlaufen.</translation>
    </message>
    <message>
        <source>Spindellås och engrepps snabbchuck. Kompakt ramkonstruktion.</source>
        <translation>Spindelarretierung und Einhand-Schnellspannbohrfutter. Kompakte Bauweise.</translation>
    </message>
    <message>
        <source>0,64kg. Batteriet når full kapacitet.</source>
        <translation>0,64 kg. Der Akku erreicht volle Kapazität.</translation>
    </message>
    <message>
        <source>Tyska verktyg. För hemma- och industriellt bruk. 140 års erfarenhet.</source>
        <translation>Werkzeuge aus Deutschland. Für Heimwerker und Industrie. 140 Jahre Erfahrung.</translation>
    </message>
    <message>
        <source>Ferdan Kvisto förändras ständigt. Speciellt för virkeshantering.</source>
        <translation>Ferdan Kvisto verändert sich ständig. Speziell für die Holzbearbeitung.</translation>
    </message>
    <message>
        <source>Nürtingen i Tyskland och Shanghai i Kina. Den första vinkelslipen.</source>
        <translation>Nürtingen in Deutschland und Shanghai in China. Der erste Winkelschleifer.</translation>
    </message>
    <message>
        <source>Fläktsystem. Sprängskydd. Smal greppomkrets. Återstartsskydd.</source>
        <translation>Lüftersystem. Berstschutz. Schlanker Griffumfang. Wiederanlaufschutz.</translation>
    </message>
    <message>
        <source>Epoxybehandlat fält och ankare. Extra platt växelhuvud.</source>
        <translation>Epoxidbeschichtete Feldwicklung und Anker. Besonders flacher Getriebekopf.</translation>
    </message>
    <message>
        <source>Ställbart stödhandtag. LiveTool Indicator. GripZone.</source>
        <translation>Verstellbarer Zusatzgriff. LiveTool Indicator. GripZone.</translation>
    </message>
    <message>
        <source>POWERSTATE line lock-out. FIXTEC mutter. Stapelbar HD.</source>
        <translation>POWERSTATE line lock-out. FIXTEC-Mutter. Stapelbarer HD-Koffer.</translation>
    </message>
    <message>
        <source>EC-motor. Kompakt och sladdlös. Smidiga skivbyten.</source>
        <translation>EC-Motor. Kompakt und kabellos. Einfacher Scheibenwechsel.</translation>
    </message>
    <message>
        <source>Rundmagasin. Panelfot. Justerbar bälteskrok. Underhållsvänlig.</source>
        <translation>Trommelmagazin. Paneelfuß. Verstellbarer Gürtelhaken. Wartungsfreundlich.</translation>
    </message>
    <message>
        <source>Returluftutsläpp i bakkant. Enkel- eller serieskott. Inbyggt LED-ljus.</source>
        <translation>Abluft nach hinten. Einzel- oder Kontaktauslösung. Eingebautes LED-Licht.</translation>
    </message>
    <message>
        <source>För vinklad F16 dyckert. Skjuter antal.</source>
        <translation>Für abgewinkelte F16-Stauchkopfnägel. Zählt die Schüsse.</translation>
    </message>
    <message>
        <source>5,3 Kg. Eftersträvar innovation. Fabriker i USA, Kina, Storbritannien, Rumänien och Brasilien.</source>
        <translation>5,3 kg. Strebt nach Innovation. Werke in den USA, China, Großbritannien, Rumänien und Brasilien.</translation>
    </message>
    <message>
        <source>Aluminiummagasin. För spik.</source>
        <translation>Aluminiummagazin. Für Nägel.</translation>
    </message>
    <message>
        <source>Fina snitt. Praktisk såg. Kompakt.</source>
        <translation>Feine Schnitte. Praktische Säge. Kompakt.</translation>
    </message>
    <message>
        <source>Teflonbehandlat blad.</source>
        <translation>Teflonbeschichtetes Blatt.</translation>
    </message>
    <message>
        <source>7 Tänder. Bra på stöt.</source>
        <translation>7 Zähne. Schneidet gut auf Stoß.</translation>
    </message>
    <message>
        <source>Lillebror till Sandvik 277. Ditt livs såg.</source>
        <translation>Der kleine Bruder der Sandvik 277. Die Säge deines Lebens.</translation>
    </message>
    <message>
        <source>Skräddarsyr. WiFi. Animerade steg-för-steg. Kreativa drömmar.</source>
        <translation>Maßgeschneidert. WLAN. Animierte Schritt-für-Schritt-Anleitungen. Kreative Träume.</translation>
    </message>
    <message>
        <source>Sicksack. Spolningsautomatik. Sömnadshastighet: 350.</source>
        <translation>Zickzack. Automatisches Spulen. Nähgeschwindigkeit: 350.</translation>
    </message>
    <message>
        <source>Senaste modellen. Frontmatad spolkapsel. Lätt att förstå.</source>
        <translation>Neuestes Modell. Frontlader-Spulenkapsel. Leicht verständlich.</translation>
    </message>
    <message>
        <source>Låg egenvikt. Dubbelhärdade kanter. Magnetisk spikhållare. Driver som en 28 oz.</source>
        <translation>Geringes Eigengewicht. Doppelt gehärtete Kanten. Magnetischer Nagelhalter. Schlägt wie ein 28-oz-Hammer.</translation>
    </message>
    <message>
        <source>Stålrörskaft. Greppvänlig.</source>
        <translation>Stahlrohrstiel. Griffig.</translation>
    </message>
    <message>
        <source>Helsmidd. Gummihandtag.</source>
        <translation>Aus einem Stück geschmiedet. Gummigriff.</translation>
    </message>
    <message>
        <source>1045 medium. Öppnar burkar. Funktioner för spikutdragning.</source>
        <translation>1045 medium. Öffnet Dosen. Zieht Nägel.</translation>
    </message>
    <message>
        <source>Klysen är optimerad. Kan användas som regelriktare. Ställbar i nio steg.</source>
        <translation>Optimierte Klaue. Auch als Balkenrichter nutzbar. In neun Stufen verstellbar.</translation>
    </message>
    <message>
        <source>Smidig kofot för att riva.</source>
        <translation>Handlicher Kuhfuß für Abbrucharbeiten.</translation>
    </message>
    <message>
        <source>Smidig ryggsele. Justerbar bladöppning. Klipper grenar.</source>
        <translation>Bequemer Rückengurt. Einstellbare Klingenöffnung. Schneidet Äste.</translation>
    </message>
    <message>
        <source>Klassikern bland sekatörer. Är modern. Säker låsning.</source>
        <translation>Der Klassiker unter den Gartenscheren. Trotzdem modern. Sichere Verriegelung.</translation>
    </message>
    <message>
        <source>Når nästan överallt. Helt och hållet gömd. Håller växtmaterialet på plats.</source>
        <translation>Erreicht fast jede Stelle. Vollständig verdeckt. Hält das Schnittgut fest.</translation>
    </message>
    <message>
        <source>Plåtsax med klippkapacitet.</source>
        <translation>Blechschere mit Schneidleistung.</translation>
    </message>
    <message>
        <source>Kort, översikt över klippstället Robust utförande </source>
        <translation>Kurz, gute Sicht auf die Schnittstelle. Robuste Ausführung.</translation>
    </message>
    <message>
        <source>1 mm mjukt stålplåt. Smal konstruktion. Startar i fall.</source>
        <translation>1 mm Weichstahlblech. Schmale Bauform. Startet im Bedarfsfall.</translation>
    </message>
    <message>
        <source>Fyrfaldigt säkerhetssystem. Keramikbelagda pumpkolvar. Totalstopp.</source>
        <translation>Vierfaches Sicherheitssystem. Keramikbeschichtete Pumpenkolben. Totalstopp.</translation>
    </message>
    <message>
        <source>rengöring runt huset</source>
        <translation>Reinigung rund ums Haus.</translation>
    </message>
</context>
<context>
    <name>CoverPage</name>
    <message>
        <source>Ingen mikrofon</source>
        <translation>Kein Mikrofon</translation>
    </message>
    <message>
        <source>Lyssnar</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Analyserar</source>
        <translation>Wird analysiert</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ingen träff</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Inget ljud hördes</source>
        <translation>Nichts zu hören</translation>
    </message>
    <message numerus="yes">
        <source>%n s kvar</source>
        <translation>
            <numerusform>Noch %n Sekunde</numerusform>
            <numerusform>Noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo att lyssna</source>
        <translation>Bereit zum Zuhören</translation>
    </message>
    <message>
        <source>på %1</source>
        <extracomment>%1 is the material that the tool works on</extracomment>
        <translation>auf %1</translation>
    </message>
</context>
<context>
    <name>DetailPage</name>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>Das aufgenommene Geräusch</translation>
    </message>
    <message>
        <source>Träff</source>
        <translation>Treffer</translation>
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
        <translation>Antrieb</translation>
    </message>
    <message>
        <source>Färg</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Beskrivning</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>MatchingPage</name>
    <message>
        <source>Analyserar</source>
        <translation>Wird analysiert</translation>
    </message>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>Das aufgenommene Geräusch</translation>
    </message>
    <message numerus="yes">
        <source>Väljer träffar bland %n verktyg</source>
        <extracomment>%n is the number of tools in the catalogue</extracomment>
        <translation>
            <numerusform>Wählt Treffer aus %n Werkzeug</numerusform>
            <numerusform>Wählt Treffer aus %n Werkzeugen</numerusform>
        </translation>
    </message>
    <message>
        <source>Simulerad analys</source>
        <translation>Simulierte Analyse</translation>
    </message>
</context>
<context>
    <name>RecordingPage</name>
    <message>
        <source>Lyssnar</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Håll telefonen stilla</source>
        <translation>Telefon ruhig halten</translation>
    </message>
    <message>
        <source>Ljudet som hörs</source>
        <translation>Was das Mikrofon hört</translation>
    </message>
    <message numerus="yes">
        <source>%n s kvar</source>
        <extracomment>%n is the number of seconds the recording still needs</extracomment>
        <translation>
            <numerusform>Noch %n Sekunde</numerusform>
            <numerusform>Noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Mikrofonen är inte tillgänglig</source>
        <translation>Mikrofon nicht verfügbar</translation>
    </message>
    <message>
        <source>Hör inget – är mikrofonen på?</source>
        <translation>Nichts zu hören – ist das Mikrofon an?</translation>
    </message>
    <message>
        <source>Lyssna igen</source>
        <translation>Erneut zuhören</translation>
    </message>
    <message>
        <source>Ingen mikrofon</source>
        <translation>Kein Mikrofon</translation>
    </message>
    <message>
        <source>Kontrollera mikrofonen och dra ned för att lyssna igen</source>
        <translation>Mikrofon prüfen und nach unten ziehen, um erneut zuzuhören</translation>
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
        <translation>auf %1</translation>
    </message>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>Das aufgenommene Geräusch</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Resultat</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Bästa träffen först</source>
        <translation>Bester Treffer zuerst</translation>
    </message>
    <message>
        <source>Lyssna igen</source>
        <translation>Erneut zuhören</translation>
    </message>
    <message>
        <source>Mikrofonen är inte tillgänglig</source>
        <translation>Mikrofon nicht verfügbar</translation>
    </message>
    <message>
        <source>Inget ljud hördes</source>
        <translation>Nichts zu hören</translation>
    </message>
    <message>
        <source>Inget verktyg känns igen</source>
        <translation>Kein Werkzeug erkannt</translation>
    </message>
    <message>
        <source>Kontrollera mikrofonen och dra ned för att lyssna igen</source>
        <translation>Mikrofon prüfen und nach unten ziehen, um erneut zuzuhören</translation>
    </message>
    <message>
        <source>Gå närmare ljudet och dra ned för att lyssna igen</source>
        <translation>Näher an die Geräuschquelle gehen und nach unten ziehen, um erneut zuzuhören</translation>
    </message>
    <message>
        <source>Ingen mikrofon</source>
        <translation>Kein Mikrofon</translation>
    </message>
    <message>
        <source>Inget ljud</source>
        <translation>Kein Ton</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Vilket verktyg låter så?</source>
        <translation>Welches Werkzeug klingt so?</translation>
    </message>
    <message>
        <source>Lyssna</source>
        <translation>Zuhören</translation>
    </message>
    <message>
        <source>Håll telefonen nära verktyget och tryck för att lyssna.</source>
        <translation>Telefon nah an das Werkzeug halten und zum Zuhören tippen.</translation>
    </message>
    <message>
        <source>Om Sonvik</source>
        <translation>Über Sonvik</translation>
    </message>
</context>
</TS>
