<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="sv_SE">
<context>
    <name>AboutPage</name>
    <message>
        <source>Om Sonvik</source>
        <translation>Tietoja Sonvikista</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the application&apos;s version number</extracomment>
        <translation>Versio %1</translation>
    </message>
    <message numerus="yes">
        <source>Sonvik lyssnar några sekunder på ett verktyg som arbetar och visar vilka av katalogens %n verktyg och vilket material det kan vara.</source>
        <extracomment>%n is the number of tools in the catalogue</extracomment>
        <translation>
            <numerusform>Sonvik kuuntelee työssä olevaa työkalua muutaman sekunnin ja näyttää, mikä luettelon %n työkalusta ja mikä materiaali se voisi olla.</numerusform>
            <numerusform>Sonvik kuuntelee työssä olevaa työkalua muutaman sekunnin ja näyttää, mikä luettelon %n työkalusta ja mikä materiaali se voisi olla.</numerusform>
        </translation>
    </message>
    <message>
        <source>Analysen är simulerad: träffarna dras slumpvis utifrån inspelningen, inte genom att jämföra den med lagrade ljud.</source>
        <translation>Analyysi on simuloitu: osumat arvotaan tallenteen perusteella, eikä niitä löydetä vertaamalla sitä tallennettuihin ääniin.</translation>
    </message>
    <message>
        <source>Licens</source>
        <translation>Lisenssi</translation>
    </message>
    <message>
        <source>© %1 Sonviks utvecklare</source>
        <extracomment>%1 are the years of the copyright</extracomment>
        <translation>© %1 Sonvikin kehittäjät</translation>
    </message>
    <message>
        <source>Inspelningen</source>
        <translation>Äänitys</translation>
    </message>
    <message>
        <source>Inspelningen finns bara i minnet, så länge sidorna behöver den. Den sparas aldrig och skickas ingenstans, och den är borta när sidorna stängs.</source>
        <translation>Äänitys säilyy vain muistissa niin kauan kuin sivut sitä tarvitsevat. Sitä ei koskaan tallenneta eikä lähetetä minnekään, ja se häviää, kun sivut suljetaan.</translation>
    </message>
    <message>
        <source>Proprietär</source>
        <translation>Omisteinen</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Bandsåg</source>
        <translation>Vannesaha</translation>
    </message>
    <message>
        <source>Bilhammare</source>
        <translation>Piikkauskone</translation>
    </message>
    <message>
        <source>Fogsvans</source>
        <translation>Käsisaha</translation>
    </message>
    <message>
        <source>Hammare</source>
        <translation>Vasara</translation>
    </message>
    <message>
        <source>Högtryckstvätt</source>
        <translation>Painepesuri</translation>
    </message>
    <message>
        <source>Kofot</source>
        <translation>Sorkkarauta</translation>
    </message>
    <message>
        <source>Mutterdragare</source>
        <translation>Mutterinväännin</translation>
    </message>
    <message>
        <source>Pelarborrmaskin</source>
        <translation>Pylväsporakone</translation>
    </message>
    <message>
        <source>Plåtsax</source>
        <translation>Peltisakset</translation>
    </message>
    <message>
        <source>Sekatör</source>
        <translation>Oksasakset</translation>
    </message>
    <message>
        <source>Skruvdragare</source>
        <translation>Ruuvinväännin</translation>
    </message>
    <message>
        <source>Slagborr</source>
        <translation>Poravasara</translation>
    </message>
    <message>
        <source>Spikpistol</source>
        <translation>Naulain</translation>
    </message>
    <message>
        <source>Sticksåg</source>
        <translation>Pistosaha</translation>
    </message>
    <message>
        <source>Symaskin</source>
        <translation>Ompelukone</translation>
    </message>
    <message>
        <source>Vinkelslip</source>
        <translation>Kulmahiomakone</translation>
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
        <translation>Bensiini</translation>
    </message>
    <message>
        <source>Biceps</source>
        <translation>Lihasvoima</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Kaasu</translation>
    </message>
    <message>
        <source>Kraft</source>
        <translation>Käsivoima</translation>
    </message>
    <message>
        <source>Luft</source>
        <translation>Paineilma</translation>
    </message>
    <message>
        <source>Ånga</source>
        <translation>Höyry</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Kiiltävä</translation>
    </message>
    <message>
        <source>Blå</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Grå</source>
        <translation>Harmaa</translation>
    </message>
    <message>
        <source>Grön</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Gul</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>Guld</source>
        <translation>Kulta</translation>
    </message>
    <message>
        <source>Ljusblå</source>
        <translation>Vaaleansininen</translation>
    </message>
    <message>
        <source>Mörkgrå</source>
        <translation>Tummanharmaa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranssi</translation>
    </message>
    <message>
        <source>Röd</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Hopea</translation>
    </message>
    <message>
        <source>Snorgrön</source>
        <translation>Räkänvihreä</translation>
    </message>
    <message>
        <source>Svart</source>
        <translation>Musta</translation>
    </message>
    <message>
        <source>Trä</source>
        <translation>Puu</translation>
    </message>
    <message>
        <source>Turkos</source>
        <translation>Turkoosi</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>Betong</source>
        <translation>Betoni</translation>
    </message>
    <message>
        <source>Blötjärn</source>
        <translation>Takorauta</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>Metalli</translation>
    </message>
    <message>
        <source>Stål</source>
        <translation>Teräs</translation>
    </message>
    <message>
        <source>Järn</source>
        <translation>Rauta</translation>
    </message>
    <message>
        <source>Oxiderad Aluminium</source>
        <translation>Hapettunut alumiini</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Alumiini</translation>
    </message>
    <message>
        <source>Jord</source>
        <translation>Maa-aines</translation>
    </message>
    <message>
        <source>Grus</source>
        <translation>Sora</translation>
    </message>
    <message>
        <source>Ek</source>
        <translation>Tammi</translation>
    </message>
    <message>
        <source>Björk</source>
        <translation>Koivu</translation>
    </message>
    <message>
        <source>Tyg</source>
        <translation>Kangas</translation>
    </message>
    <message>
        <source>Plast</source>
        <translation>Muovi</translation>
    </message>
    <message>
        <source>Nylon</source>
        <translation>Nailon</translation>
    </message>
    <message>
        <source>Plåt</source>
        <translation>Pelti</translation>
    </message>
    <message>
        <source>Tapet</source>
        <translation>Tapetti</translation>
    </message>
    <message>
        <source>Glas</source>
        <translation>Lasi</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magneetti</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silikoni</translation>
    </message>
    <message>
        <source>Gummi</source>
        <translation>Kumi</translation>
    </message>
    <message>
        <source>Gjutjärn</source>
        <translation>Valurauta</translation>
    </message>
    <message>
        <source>Plexiglas</source>
        <translation>Pleksilasi</translation>
    </message>
    <message>
        <source>Papper</source>
        <translation>Paperi</translation>
    </message>
    <message>
        <source>Kakel</source>
        <translation>Kaakeli</translation>
    </message>
    <message>
        <source>Wellpapp</source>
        <translation>Aaltopahvi</translation>
    </message>
    <message>
        <source>Kartong</source>
        <translation>Pahvi</translation>
    </message>
    <message>
        <source>Eternit</source>
        <translation>Kuitusementti</translation>
    </message>
    <message>
        <source>Asbest</source>
        <translation>Asbesti</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>Pellava</translation>
    </message>
    <message>
        <source>Koppar</source>
        <translation>Kupari</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>Piirilevy</translation>
    </message>
    <message>
        <source>Teflon</source>
        <translation>Teflon</translation>
    </message>
    <message>
        <source>Kisel</source>
        <translation>Pii</translation>
    </message>
    <message>
        <source>PVC</source>
        <translation>PVC</translation>
    </message>
    <message>
        <source>Fjäderstål</source>
        <translation>Jousiteräs</translation>
    </message>
    <message>
        <source>Tegel</source>
        <translation>Tiili</translation>
    </message>
    <message>
        <source>Hud</source>
        <translation>Iho</translation>
    </message>
    <message>
        <source>LED-belysning och ergonomiskt handtag. 18V. 2,5kg. SDS-Plus</source>
        <translation>LED-valo ja ergonominen kahva. 18 V. 2,5 kg. SDS-Plus.</translation>
    </message>
    <message>
        <source>Slagstyrka på 1,7J. Upp till 153 hål. Effektivt arbete 2,6kg.</source>
        <translation>Iskuenergia 1,7 J. Jopa 153 reikää. Tehokasta työtä, 2,6 kg.</translation>
    </message>
    <message>
        <source>Klarar betongborrning upp till 20mm. 4400 slag/min. Rotationsstopp.</source>
        <translation>Poraa betoniin jopa 20 mm:n reikiä. 4400 iskua/min. Pyörimisen pysäytys.</translation>
    </message>
    <message>
        <source>Nyckellös chuck. Levereras med djupanslag och sidohandtag. 230 V.</source>
        <translation>Pikaistukka. Mukana syvyysrajoitin ja sivukahva. 230 V.</translation>
    </message>
    <message>
        <source>Fyrväxlad med bröstsköld. 4 m kabel. Konisk spindel. Hög kontaktkraft.</source>
        <translation>Neljä vaihdetta ja rintalevy. 4 m:n johto. Kartiokara. Suuri syöttövoima.</translation>
    </message>
    <message>
        <source>Twinhammer huset är tillverkad i komposit.</source>
        <translation>Twinhammer-kotelo on valmistettu komposiitista.</translation>
    </message>
    <message>
        <source>Baserad på populära 2135QTiMAX 1,8 kg.</source>
        <translation>Perustuu suosittuun 2135QTiMAX-malliin. 1,8 kg.</translation>
    </message>
    <message>
        <source>610Nm 112 mm.</source>
        <translation>610 Nm. 112 mm.</translation>
    </message>
    <message>
        <source>M18 Heavy-Duty FUEL REDLITHIUM-ION™ stapelbar väska.</source>
        <translation>M18 Heavy-Duty FUEL REDLITHIUM-ION™, pinottava laukku.</translation>
    </message>
    <message>
        <source>Täcker ett brett spektrum av arbetsuppgifter. 30 cm per minut. Enkel att transportera.</source>
        <translation>Sopii monenlaisiin töihin. 30 cm minuutissa. Helppo kuljettaa.</translation>
    </message>
    <message>
        <source>Ergonomiskt D-handtag. Låsbar brytare. Dubbelisolerat aluminiumhus. Verktygsfäste för tre typer av mejslar.</source>
        <translation>Ergonominen D-kahva. Lukittava kytkin. Kaksoiseristetty alumiinirunko. Työkalukiinnitys kolmelle talttatyypille.</translation>
    </message>
    <message>
        <source>Endast 8m/S2 rekyldämpade handtag. Självbrytande kol.</source>
        <translation>Vain 8 m/s² tärinänvaimennetuilla kahvoilla. Itsestään katkaisevat hiiliharjat.</translation>
    </message>
    <message>
        <source>16-24 mm borrning, max 10% lättare Slirkoppling </source>
        <translation>16–24 mm:n poraus, jopa 10 % kevyempi. Liukukytkin.</translation>
    </message>
    <message>
        <source>Geringsbart ±45°. Nollspänningsskydd. Dorn och nycklar.</source>
        <translation>Kallistettava ±45°. Nollajännitesuoja. Kara ja avaimet.</translation>
    </message>
    <message>
        <source>Lackerat aluminiumhölje. Rörligt borrbord</source>
        <translation>Lakattu alumiinikotelo. Liikuteltava porapöytä.</translation>
    </message>
    <message>
        <source>Trespaksnav. 400. 3-fas. 50 Hz﻿</source>
        <translation>Kolmiportainen hihnapyörä. 400 V. Kolmivaihe. 50 Hz.</translation>
    </message>
    <message>
        <source>Snedskurna kugghjul. Runt bord med T-spår. IP 44</source>
        <translation>Vinohammaspyörät. Pyöreä pöytä T-urilla. IP 44.</translation>
    </message>
    <message>
        <source>Enkel figursågning. 4-stegspendling. Verktygslös djupurladdning.</source>
        <translation>Helppo muotosahaus. 4-portainen heiluriliike. Työkaluton syvyyden vapautus.</translation>
    </message>
    <message>
        <source>Extra behaglig prestanda. Optimal sikt över såglinjen. Noggranna arbeten. Icke repande.</source>
        <translation>Erityisen miellyttävä käyttää. Hyvä näkyvyys sahauslinjalle. Tarkkaan työhön. Ei naarmuta.</translation>
    </message>
    <message>
        <source>T-fäste. Gummibelagt handtag. STANDARD dammutsugsport. Intelligent strömbrytare.</source>
        <translation>T-kiinnitys. Kumipäällysteinen kahva. STANDARD-pölynpoistoliitäntä. Älykäs virtakytkin.</translation>
    </message>
    <message>
        <source>Underlättar när du ska såga. Kan minska mängden spån. Sidoanslag för bättre kontroll.</source>
        <translation>Helpottaa sahaamista. Voi vähentää purua. Sivuohjain parantaa hallintaa.</translation>
    </message>
    <message>
        <source>Kapning av vanliga material. Idealisk för kapning även över huvudet. Upphängningskrok.</source>
        <translation>Katkaisee tavallisia materiaaleja. Sopii katkaisuun myös pään yläpuolella. Ripustuskoukku.</translation>
    </message>
    <message>
        <source>För den entusiastiske hobbysnickaren. Klarar både finlir och större arbeten. Snabbspak.</source>
        <translation>Innokkaalle harrastajapuusepälle. Sopii sekä hienoon näpertelyyn että isompiin töihin. Pikavipu.</translation>
    </message>
    <message>
        <source>Brivold större sågserie. Kontrollpanelen är i sig unik. Aktiv och passiv säkerhet.</source>
        <translation>Brivoldin suurempi sahasarja. Ohjauspaneeli on jo sinänsä ainutlaatuinen. Aktiivinen ja passiivinen turvallisuus.</translation>
    </message>
    <message>
        <source>Ljudeffekt 95.0 dB(A). Svetsad stålkonstruktion förhindrar oavsiktlig start.</source>
        <translation>Äänitehotaso 95,0 dB(A). Hitsattu teräsrunko estää tahattoman käynnistyksen.</translation>
    </message>
    <message>
        <source>Spindellås och engrepps snabbchuck. Kompakt ramkonstruktion.</source>
        <translation>Karalukko ja yhden otteen pikaistukka. Kompakti runkorakenne.</translation>
    </message>
    <message>
        <source>0,64kg. Batteriet når full kapacitet.</source>
        <translation>0,64 kg. Akku saavuttaa täyden kapasiteetin.</translation>
    </message>
    <message>
        <source>Tyska verktyg. För hemma- och industriellt bruk. 140 års erfarenhet.</source>
        <translation>Saksalaisia työkaluja. Kotiin ja teollisuuteen. 140 vuoden kokemus.</translation>
    </message>
    <message>
        <source>Ferdan Kvisto förändras ständigt. Speciellt för virkeshantering.</source>
        <translation>Ferdan Kvisto muuttuu jatkuvasti. Erityisesti puutavaran käsittelyyn.</translation>
    </message>
    <message>
        <source>Nürtingen i Tyskland och Shanghai i Kina. Den första vinkelslipen.</source>
        <translation>Nürtingen Saksassa ja Shanghai Kiinassa. Ensimmäinen kulmahiomakone.</translation>
    </message>
    <message>
        <source>Fläktsystem. Sprängskydd. Smal greppomkrets. Återstartsskydd.</source>
        <translation>Tuuletinjärjestelmä. Sirpalesuoja. Ohut kahva. Uudelleenkäynnistyksen esto.</translation>
    </message>
    <message>
        <source>Epoxybehandlat fält och ankare. Extra platt växelhuvud.</source>
        <translation>Epoksikäsitelty kenttäkäämi ja ankkuri. Erittäin matala vaihdepää.</translation>
    </message>
    <message>
        <source>Ställbart stödhandtag. LiveTool Indicator. GripZone.</source>
        <translation>Säädettävä tukikahva. LiveTool Indicator. GripZone.</translation>
    </message>
    <message>
        <source>POWERSTATE line lock-out. FIXTEC mutter. Stapelbar HD.</source>
        <translation>POWERSTATE line lock-out. FIXTEC-mutteri. Pinottava HD-laukku.</translation>
    </message>
    <message>
        <source>EC-motor. Kompakt och sladdlös. Smidiga skivbyten.</source>
        <translation>EC-moottori. Kompakti ja johdoton. Laikanvaihto käy helposti.</translation>
    </message>
    <message>
        <source>Rundmagasin. Panelfot. Justerbar bälteskrok. Underhållsvänlig.</source>
        <translation>Rullamakasiini. Paneelijalka. Säädettävä vyökoukku. Helppo huoltaa.</translation>
    </message>
    <message>
        <source>Returluftutsläpp i bakkant. Enkel- eller serieskott. Inbyggt LED-ljus.</source>
        <translation>Poistoilma takaa. Yksittäis- tai sarjalaukaisu. Sisäänrakennettu LED-valo.</translation>
    </message>
    <message>
        <source>För vinklad F16 dyckert. Skjuter antal.</source>
        <translation>Kulmassa oleville F16-nuppinauloille. Laskee laukaukset.</translation>
    </message>
    <message>
        <source>5,3 Kg. Eftersträvar innovation. Fabriker i USA, Kina, Storbritannien, Rumänien och Brasilien.</source>
        <translation>5,3 kg. Tähtää innovaatioihin. Tehtaita Yhdysvalloissa, Kiinassa, Isossa-Britanniassa, Romaniassa ja Brasiliassa.</translation>
    </message>
    <message>
        <source>Aluminiummagasin. För spik.</source>
        <translation>Alumiinimakasiini. Nauloille.</translation>
    </message>
    <message>
        <source>Fina snitt. Praktisk såg. Kompakt.</source>
        <translation>Siistit sahausjäljet. Kätevä saha. Kompakti.</translation>
    </message>
    <message>
        <source>Teflonbehandlat blad.</source>
        <translation>Teflonpinnoitettu terä.</translation>
    </message>
    <message>
        <source>7 Tänder. Bra på stöt.</source>
        <translation>7 hammasta. Sahaa hyvin työntäen.</translation>
    </message>
    <message>
        <source>Lillebror till Sandvik 277. Ditt livs såg.</source>
        <translation>Sandvik 277:n pikkuveli. Elämäsi saha.</translation>
    </message>
    <message>
        <source>Skräddarsyr. WiFi. Animerade steg-för-steg. Kreativa drömmar.</source>
        <translation>Räätälin tarkkuudella. Wi-Fi. Animoidut vaiheittaiset ohjeet. Luovia unelmia.</translation>
    </message>
    <message>
        <source>Sicksack. Spolningsautomatik. Sömnadshastighet: 350.</source>
        <translation>Siksak. Automaattinen puolaus. Ompelunopeus: 350.</translation>
    </message>
    <message>
        <source>Senaste modellen. Frontmatad spolkapsel. Lätt att förstå.</source>
        <translation>Uusin malli. Edestä ladattava puolakotelo. Helppo ymmärtää.</translation>
    </message>
    <message>
        <source>Låg egenvikt. Dubbelhärdade kanter. Magnetisk spikhållare. Driver som en 28 oz.</source>
        <translation>Kevyt. Kaksoiskarkaistut reunat. Magneettinen naulanpidin. Lyö kuin 28 oz:n vasara.</translation>
    </message>
    <message>
        <source>Stålrörskaft. Greppvänlig.</source>
        <translation>Teräsputkivarsi. Hyvä ote.</translation>
    </message>
    <message>
        <source>Helsmidd. Gummihandtag.</source>
        <translation>Taottu yhdestä kappaleesta. Kumikahva.</translation>
    </message>
    <message>
        <source>1045 medium. Öppnar burkar. Funktioner för spikutdragning.</source>
        <translation>1045 medium. Avaa purkit. Irrottaa naulat.</translation>
    </message>
    <message>
        <source>Klysen är optimerad. Kan användas som regelriktare. Ställbar i nio steg.</source>
        <translation>Optimoitu kynsi. Käy myös koolauspuiden oikaisuun. Säädettävissä yhdeksään asentoon.</translation>
    </message>
    <message>
        <source>Smidig kofot för att riva.</source>
        <translation>Kätevä sorkkarauta purkutöihin.</translation>
    </message>
    <message>
        <source>Smidig ryggsele. Justerbar bladöppning. Klipper grenar.</source>
        <translation>Kätevät olkavaljaat. Säädettävä terien avautuma. Leikkaa oksia.</translation>
    </message>
    <message>
        <source>Klassikern bland sekatörer. Är modern. Säker låsning.</source>
        <translation>Oksasaksien klassikko. Silti moderni. Turvallinen lukitus.</translation>
    </message>
    <message>
        <source>Når nästan överallt. Helt och hållet gömd. Håller växtmaterialet på plats.</source>
        <translation>Ylettyy lähes kaikkialle. Täysin piilossa. Pitää leikattavan kasvin paikallaan.</translation>
    </message>
    <message>
        <source>Plåtsax med klippkapacitet.</source>
        <translation>Peltisakset, joilla on leikkuukykyä.</translation>
    </message>
    <message>
        <source>Kort, översikt över klippstället Robust utförande </source>
        <translation>Lyhyt, hyvä näkyvyys leikkauskohtaan. Tukeva rakenne.</translation>
    </message>
    <message>
        <source>1 mm mjukt stålplåt. Smal konstruktion. Startar i fall.</source>
        <translation>1 mm pehmeää teräslevyä. Kapea rakenne. Käynnistyy tarvittaessa.</translation>
    </message>
    <message>
        <source>Fyrfaldigt säkerhetssystem. Keramikbelagda pumpkolvar. Totalstopp.</source>
        <translation>Nelinkertainen turvajärjestelmä. Keraamipinnoitetut pumpun männät. Täyspysäytys.</translation>
    </message>
    <message>
        <source>rengöring runt huset</source>
        <translation>Puhdistukseen talon ympärillä.</translation>
    </message>
</context>
<context>
    <name>CoverPage</name>
    <message>
        <source>Ingen mikrofon</source>
        <translation>Ei mikrofonia</translation>
    </message>
    <message>
        <source>Lyssnar</source>
        <translation>Kuunnellaan</translation>
    </message>
    <message>
        <source>Analyserar</source>
        <translation>Analysoidaan</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ingen träff</source>
        <translation>Ei osumaa</translation>
    </message>
    <message>
        <source>Inget ljud hördes</source>
        <translation>Ääntä ei kuulunut</translation>
    </message>
    <message numerus="yes">
        <source>%n s kvar</source>
        <translation>
            <numerusform>%n sekunti jäljellä</numerusform>
            <numerusform>%n sekuntia jäljellä</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo att lyssna</source>
        <translation>Valmis kuuntelemaan</translation>
    </message>
    <message>
        <source>på %1</source>
        <extracomment>%1 is the material that the tool works on</extracomment>
        <translation>Materiaali: %1</translation>
    </message>
</context>
<context>
    <name>DetailPage</name>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>Tallennettu ääni</translation>
    </message>
    <message>
        <source>Träff</source>
        <translation>Osuma</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaali</translation>
    </message>
    <message>
        <source>Drivs med</source>
        <translation>Käyttövoima</translation>
    </message>
    <message>
        <source>Färg</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Beskrivning</source>
        <translation>Kuvaus</translation>
    </message>
</context>
<context>
    <name>MatchingPage</name>
    <message>
        <source>Analyserar</source>
        <translation>Analysoidaan</translation>
    </message>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>Tallennettu ääni</translation>
    </message>
    <message numerus="yes">
        <source>Väljer träffar bland %n verktyg</source>
        <extracomment>%n is the number of tools in the catalogue</extracomment>
        <translation>
            <numerusform>Valitaan osumia %n työkalun joukosta</numerusform>
            <numerusform>Valitaan osumia %n työkalun joukosta</numerusform>
        </translation>
    </message>
    <message>
        <source>Simulerad analys</source>
        <translation>Simuloitu analyysi</translation>
    </message>
</context>
<context>
    <name>RecordingPage</name>
    <message>
        <source>Lyssnar</source>
        <translation>Kuunnellaan</translation>
    </message>
    <message>
        <source>Håll telefonen stilla</source>
        <translation>Pidä puhelin paikallaan</translation>
    </message>
    <message>
        <source>Ljudet som hörs</source>
        <translation>Mikrofonin kuulema ääni</translation>
    </message>
    <message numerus="yes">
        <source>%n s kvar</source>
        <extracomment>%n is the number of seconds the recording still needs</extracomment>
        <translation>
            <numerusform>%n sekunti jäljellä</numerusform>
            <numerusform>%n sekuntia jäljellä</numerusform>
        </translation>
    </message>
    <message>
        <source>Mikrofonen är inte tillgänglig</source>
        <translation>Mikrofoni ei ole käytettävissä</translation>
    </message>
    <message>
        <source>Hör inget – är mikrofonen på?</source>
        <translation>Ei kuulu mitään – onko mikrofoni päällä?</translation>
    </message>
    <message>
        <source>Lyssna igen</source>
        <translation>Kuuntele uudelleen</translation>
    </message>
    <message>
        <source>Ingen mikrofon</source>
        <translation>Ei mikrofonia</translation>
    </message>
    <message>
        <source>Kontrollera mikrofonen och dra ned för att lyssna igen</source>
        <translation>Tarkista mikrofoni ja kuuntele uudelleen vetämällä alas</translation>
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
        <translation>Materiaali: %1</translation>
    </message>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>Tallennettu ääni</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Resultat</source>
        <translation>Tulokset</translation>
    </message>
    <message>
        <source>Bästa träffen först</source>
        <translation>Paras osuma ensin</translation>
    </message>
    <message>
        <source>Lyssna igen</source>
        <translation>Kuuntele uudelleen</translation>
    </message>
    <message>
        <source>Mikrofonen är inte tillgänglig</source>
        <translation>Mikrofoni ei ole käytettävissä</translation>
    </message>
    <message>
        <source>Inget ljud hördes</source>
        <translation>Ääntä ei kuulunut</translation>
    </message>
    <message>
        <source>Inget verktyg känns igen</source>
        <translation>Työkalua ei tunnistettu</translation>
    </message>
    <message>
        <source>Kontrollera mikrofonen och dra ned för att lyssna igen</source>
        <translation>Tarkista mikrofoni ja kuuntele uudelleen vetämällä alas</translation>
    </message>
    <message>
        <source>Gå närmare ljudet och dra ned för att lyssna igen</source>
        <translation>Mene lähemmäs äänilähdettä ja kuuntele uudelleen vetämällä alas</translation>
    </message>
    <message>
        <source>Ingen mikrofon</source>
        <translation>Ei mikrofonia</translation>
    </message>
    <message>
        <source>Inget ljud</source>
        <translation>Ei ääntä</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Vilket verktyg låter så?</source>
        <translation>Mikä työkalu kuulostaa tältä?</translation>
    </message>
    <message>
        <source>Lyssna</source>
        <translation>Kuuntele</translation>
    </message>
    <message>
        <source>Håll telefonen nära verktyget och tryck för att lyssna.</source>
        <translation>Pidä puhelinta lähellä työkalua ja kuuntele napauttamalla.</translation>
    </message>
    <message>
        <source>Om Sonvik</source>
        <translation>Tietoja Sonvikista</translation>
    </message>
</context>
</TS>
