<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sv_SE">
<context>
    <name>AboutPage</name>
    <message>
        <source>Om Sonvik</source>
        <translation>О программе Sonvik</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the application&apos;s version number</extracomment>
        <translation>Версия %1</translation>
    </message>
    <message numerus="yes">
        <source>Sonvik lyssnar några sekunder på ett verktyg som arbetar och visar vilka av katalogens %n verktyg och vilket material det kan vara.</source>
        <extracomment>%n is the number of tools in the catalogue</extracomment>
        <translation>
            <numerusform>Sonvik несколько секунд слушает работающий инструмент и показывает, какой из %n инструмента каталога и какой материал это может быть.</numerusform>
            <numerusform>Sonvik несколько секунд слушает работающий инструмент и показывает, какой из %n инструментов каталога и какой материал это может быть.</numerusform>
            <numerusform>Sonvik несколько секунд слушает работающий инструмент и показывает, какой из %n инструментов каталога и какой материал это может быть.</numerusform>
        </translation>
    </message>
    <message>
        <source>Analysen är simulerad: träffarna dras slumpvis utifrån inspelningen, inte genom att jämföra den med lagrade ljud.</source>
        <translation>Анализ имитируется: совпадения выбираются случайно на основе записи, а не находятся сравнением с сохранёнными звуками.</translation>
    </message>
    <message>
        <source>Licens</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>© %1 Sonviks utvecklare</source>
        <extracomment>%1 are the years of the copyright</extracomment>
        <translation>© %1 разработчики Sonvik</translation>
    </message>
    <message>
        <source>Inspelningen</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Inspelningen finns bara i minnet, så länge sidorna behöver den. Den sparas aldrig och skickas ingenstans, och den är borta när sidorna stängs.</source>
        <translation>Запись хранится только в&#xa0;памяти и&#xa0;лишь пока она нужна страницам. Она нигде не сохраняется, никуда не отправляется и&#xa0;исчезает, как только страницы закрываются.</translation>
    </message>
    <message>
        <source>Proprietär</source>
        <translation>Проприетарная</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Bandsåg</source>
        <translation>Ленточная пила</translation>
    </message>
    <message>
        <source>Bilhammare</source>
        <translation>Отбойный молоток</translation>
    </message>
    <message>
        <source>Fogsvans</source>
        <translation>Ножовка</translation>
    </message>
    <message>
        <source>Hammare</source>
        <translation>Молоток</translation>
    </message>
    <message>
        <source>Högtryckstvätt</source>
        <translation>Мойка высокого давления</translation>
    </message>
    <message>
        <source>Kofot</source>
        <translation>Гвоздодёр</translation>
    </message>
    <message>
        <source>Mutterdragare</source>
        <translation>Гайковёрт</translation>
    </message>
    <message>
        <source>Pelarborrmaskin</source>
        <translation>Сверлильный станок</translation>
    </message>
    <message>
        <source>Plåtsax</source>
        <translation>Ножницы по металлу</translation>
    </message>
    <message>
        <source>Sekatör</source>
        <translation>Секатор</translation>
    </message>
    <message>
        <source>Skruvdragare</source>
        <translation>Шуруповёрт</translation>
    </message>
    <message>
        <source>Slagborr</source>
        <translation>Перфоратор</translation>
    </message>
    <message>
        <source>Spikpistol</source>
        <translation>Гвоздезабивной пистолет</translation>
    </message>
    <message>
        <source>Sticksåg</source>
        <translation>Лобзик</translation>
    </message>
    <message>
        <source>Symaskin</source>
        <translation>Швейная машина</translation>
    </message>
    <message>
        <source>Vinkelslip</source>
        <translation>Угловая шлифмашина</translation>
    </message>
    <message>
        <source>230V</source>
        <translation>230 В</translation>
    </message>
    <message>
        <source>Batteri</source>
        <translation>Аккумулятор</translation>
    </message>
    <message>
        <source>Bensin</source>
        <translation>Бензин</translation>
    </message>
    <message>
        <source>Biceps</source>
        <translation>Мускульная сила</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Газ</translation>
    </message>
    <message>
        <source>Kraft</source>
        <translation>Сила рук</translation>
    </message>
    <message>
        <source>Luft</source>
        <translation>Сжатый воздух</translation>
    </message>
    <message>
        <source>Ånga</source>
        <translation>Пар</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Полированный</translation>
    </message>
    <message>
        <source>Blå</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Grå</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Grön</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Gul</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Guld</source>
        <translation>Золотой</translation>
    </message>
    <message>
        <source>Ljusblå</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Mörkgrå</source>
        <translation>Тёмно-серый</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Röd</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Snorgrön</source>
        <translation>Ядовито-зелёный</translation>
    </message>
    <message>
        <source>Svart</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Trä</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Turkos</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>Vit</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Betong</source>
        <translation>Бетон</translation>
    </message>
    <message>
        <source>Blötjärn</source>
        <translation>Кованое железо</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>Металл</translation>
    </message>
    <message>
        <source>Stål</source>
        <translation>Сталь</translation>
    </message>
    <message>
        <source>Järn</source>
        <translation>Железо</translation>
    </message>
    <message>
        <source>Oxiderad Aluminium</source>
        <translation>Окисленный алюминий</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Алюминий</translation>
    </message>
    <message>
        <source>Jord</source>
        <translation>Грунт</translation>
    </message>
    <message>
        <source>Grus</source>
        <translation>Гравий</translation>
    </message>
    <message>
        <source>Ek</source>
        <translation>Дуб</translation>
    </message>
    <message>
        <source>Björk</source>
        <translation>Берёза</translation>
    </message>
    <message>
        <source>Tyg</source>
        <translation>Ткань</translation>
    </message>
    <message>
        <source>Plast</source>
        <translation>Пластик</translation>
    </message>
    <message>
        <source>Nylon</source>
        <translation>Нейлон</translation>
    </message>
    <message>
        <source>Plåt</source>
        <translation>Листовой металл</translation>
    </message>
    <message>
        <source>Tapet</source>
        <translation>Обои</translation>
    </message>
    <message>
        <source>Glas</source>
        <translation>Стекло</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Магнит</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Магний</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Силикон</translation>
    </message>
    <message>
        <source>Gummi</source>
        <translation>Резина</translation>
    </message>
    <message>
        <source>Gjutjärn</source>
        <translation>Чугун</translation>
    </message>
    <message>
        <source>Plexiglas</source>
        <translation>Оргстекло</translation>
    </message>
    <message>
        <source>Papper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Kakel</source>
        <translation>Плитка</translation>
    </message>
    <message>
        <source>Wellpapp</source>
        <translation>Гофрокартон</translation>
    </message>
    <message>
        <source>Kartong</source>
        <translation>Картон</translation>
    </message>
    <message>
        <source>Eternit</source>
        <translation>Шифер</translation>
    </message>
    <message>
        <source>Asbest</source>
        <translation>Асбест</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>Лён</translation>
    </message>
    <message>
        <source>Koppar</source>
        <translation>Медь</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>Печатная плата</translation>
    </message>
    <message>
        <source>Teflon</source>
        <translation>Тефлон</translation>
    </message>
    <message>
        <source>Kisel</source>
        <translation>Кремний</translation>
    </message>
    <message>
        <source>PVC</source>
        <translation>ПВХ</translation>
    </message>
    <message>
        <source>Fjäderstål</source>
        <translation>Пружинная сталь</translation>
    </message>
    <message>
        <source>Tegel</source>
        <translation>Кирпич</translation>
    </message>
    <message>
        <source>Hud</source>
        <translation>Кожа</translation>
    </message>
    <message>
        <source>LED-belysning och ergonomiskt handtag. 18V. 2,5kg. SDS-Plus</source>
        <translation>Светодиодная подсветка и эргономичная рукоятка. 18 В. 2,5 кг. SDS-Plus.</translation>
    </message>
    <message>
        <source>Slagstyrka på 1,7J. Upp till 153 hål. Effektivt arbete 2,6kg.</source>
        <translation>Энергия удара 1,7 Дж. До 153 отверстий. Эффективная работа, 2,6 кг.</translation>
    </message>
    <message>
        <source>Klarar betongborrning upp till 20mm. 4400 slag/min. Rotationsstopp.</source>
        <translation>Сверлит бетон до 20 мм. 4400 ударов/мин. Отключение вращения.</translation>
    </message>
    <message>
        <source>Nyckellös chuck. Levereras med djupanslag och sidohandtag. 230 V.</source>
        <translation>Быстрозажимной патрон. В комплекте ограничитель глубины и боковая рукоятка. 230 В.</translation>
    </message>
    <message>
        <source>Fyrväxlad med bröstsköld. 4 m kabel. Konisk spindel. Hög kontaktkraft.</source>
        <translation>Четыре скорости, нагрудный упор. Кабель 4 м. Конусный шпиндель. Высокое усилие прижима.</translation>
    </message>
    <message>
        <source>Twinhammer huset är tillverkad i komposit.</source>
        <translation>Корпус Twinhammer выполнен из композита.</translation>
    </message>
    <message>
        <source>Baserad på populära 2135QTiMAX 1,8 kg.</source>
        <translation>Основан на популярной модели 2135QTiMAX. 1,8 кг.</translation>
    </message>
    <message>
        <source>610Nm 112 mm.</source>
        <translation>610 Н·м. 112 мм.</translation>
    </message>
    <message>
        <source>M18 Heavy-Duty FUEL REDLITHIUM-ION™ stapelbar väska.</source>
        <translation>M18 Heavy-Duty FUEL REDLITHIUM-ION™, штабелируемый кейс.</translation>
    </message>
    <message>
        <source>Täcker ett brett spektrum av arbetsuppgifter. 30 cm per minut. Enkel att transportera.</source>
        <translation>Подходит для самых разных работ. 30 см в минуту. Легко перевозить.</translation>
    </message>
    <message>
        <source>Ergonomiskt D-handtag. Låsbar brytare. Dubbelisolerat aluminiumhus. Verktygsfäste för tre typer av mejslar.</source>
        <translation>Эргономичная D-образная рукоятка. Фиксируемый выключатель. Алюминиевый корпус с двойной изоляцией. Держатель для трёх типов зубил.</translation>
    </message>
    <message>
        <source>Endast 8m/S2 rekyldämpade handtag. Självbrytande kol.</source>
        <translation>Всего 8 м/с² благодаря виброгасящим рукояткам. Самоотключающиеся угольные щётки.</translation>
    </message>
    <message>
        <source>16-24 mm borrning, max 10% lättare Slirkoppling </source>
        <translation>Сверление 16–24 мм, до 10 % легче. Предохранительная муфта.</translation>
    </message>
    <message>
        <source>Geringsbart ±45°. Nollspänningsskydd. Dorn och nycklar.</source>
        <translation>Наклон ±45°. Нулевая защита. Оправка и ключи.</translation>
    </message>
    <message>
        <source>Lackerat aluminiumhölje. Rörligt borrbord</source>
        <translation>Лакированный алюминиевый корпус. Подвижный сверлильный стол.</translation>
    </message>
    <message>
        <source>Trespaksnav. 400. 3-fas. 50 Hz﻿</source>
        <translation>Трёхступенчатый шкив. 400 В. Три фазы. 50 Гц.</translation>
    </message>
    <message>
        <source>Snedskurna kugghjul. Runt bord med T-spår. IP 44</source>
        <translation>Косозубые шестерни. Круглый стол с Т-образными пазами. IP 44.</translation>
    </message>
    <message>
        <source>Enkel figursågning. 4-stegspendling. Verktygslös djupurladdning.</source>
        <translation>Лёгкий фигурный рез. Четырёхступенчатый маятниковый ход. Освобождение глубины без инструмента.</translation>
    </message>
    <message>
        <source>Extra behaglig prestanda. Optimal sikt över såglinjen. Noggranna arbeten. Icke repande.</source>
        <translation>Особенно комфортная работа. Отличный обзор линии реза. Для точных работ. Не царапает.</translation>
    </message>
    <message>
        <source>T-fäste. Gummibelagt handtag. STANDARD dammutsugsport. Intelligent strömbrytare.</source>
        <translation>Хвостовик T-типа. Прорезиненная рукоятка. Патрубок пылеудаления STANDARD. Умный выключатель.</translation>
    </message>
    <message>
        <source>Underlättar när du ska såga. Kan minska mängden spån. Sidoanslag för bättre kontroll.</source>
        <translation>Облегчает распил. Может уменьшить количество опилок. Боковой упор для лучшего контроля.</translation>
    </message>
    <message>
        <source>Kapning av vanliga material. Idealisk för kapning även över huvudet. Upphängningskrok.</source>
        <translation>Резка распространённых материалов. Идеальна и для резки над головой. Крючок для подвешивания.</translation>
    </message>
    <message>
        <source>För den entusiastiske hobbysnickaren. Klarar både finlir och större arbeten. Snabbspak.</source>
        <translation>Для увлечённого столяра-любителя. Справляется и с тонкой работой, и с крупными задачами. Быстрозажимной рычаг.</translation>
    </message>
    <message>
        <source>Brivold större sågserie. Kontrollpanelen är i sig unik. Aktiv och passiv säkerhet.</source>
        <translation>Старшая серия пил Brivold. Панель управления уникальна сама по себе. Активная и пассивная безопасность.</translation>
    </message>
    <message>
        <source>Ljudeffekt 95.0 dB(A). Svetsad stålkonstruktion förhindrar oavsiktlig start.</source>
        <translation>Звуковая мощность 95,0 дБ(А). Сварная стальная конструкция предотвращает случайный пуск.</translation>
    </message>
    <message>
        <source>Spindellås och engrepps snabbchuck. Kompakt ramkonstruktion.</source>
        <translation>Блокировка шпинделя и быстрозажимной патрон с одной муфтой. Компактная конструкция корпуса.</translation>
    </message>
    <message>
        <source>0,64kg. Batteriet når full kapacitet.</source>
        <translation>0,64 кг. Аккумулятор набирает полную ёмкость.</translation>
    </message>
    <message>
        <source>Tyska verktyg. För hemma- och industriellt bruk. 140 års erfarenhet.</source>
        <translation>Немецкие инструменты. Для дома и промышленности. 140 лет опыта.</translation>
    </message>
    <message>
        <source>Ferdan Kvisto förändras ständigt. Speciellt för virkeshantering.</source>
        <translation>Ferdan Kvisto постоянно меняется. Специально для работы с древесиной.</translation>
    </message>
    <message>
        <source>Nürtingen i Tyskland och Shanghai i Kina. Den första vinkelslipen.</source>
        <translation>Нюртинген в Германии и Шанхай в Китае. Первая угловая шлифмашина.</translation>
    </message>
    <message>
        <source>Fläktsystem. Sprängskydd. Smal greppomkrets. Återstartsskydd.</source>
        <translation>Система охлаждения. Защита от разрыва диска. Тонкая рукоятка. Защита от повторного пуска.</translation>
    </message>
    <message>
        <source>Epoxybehandlat fält och ankare. Extra platt växelhuvud.</source>
        <translation>Статор и якорь с эпоксидным покрытием. Особо плоская головка редуктора.</translation>
    </message>
    <message>
        <source>Ställbart stödhandtag. LiveTool Indicator. GripZone.</source>
        <translation>Регулируемая дополнительная рукоятка. LiveTool Indicator. GripZone.</translation>
    </message>
    <message>
        <source>POWERSTATE line lock-out. FIXTEC mutter. Stapelbar HD.</source>
        <translation>POWERSTATE line lock-out. Гайка FIXTEC. Штабелируемый кейс HD.</translation>
    </message>
    <message>
        <source>EC-motor. Kompakt och sladdlös. Smidiga skivbyten.</source>
        <translation>EC-двигатель. Компактная и беспроводная. Удобная замена дисков.</translation>
    </message>
    <message>
        <source>Rundmagasin. Panelfot. Justerbar bälteskrok. Underhållsvänlig.</source>
        <translation>Барабанный магазин. Опора для панелей. Регулируемый поясной крючок. Простое обслуживание.</translation>
    </message>
    <message>
        <source>Returluftutsläpp i bakkant. Enkel- eller serieskott. Inbyggt LED-ljus.</source>
        <translation>Выхлоп воздуха назад. Одиночный или серийный выстрел. Встроенная светодиодная подсветка.</translation>
    </message>
    <message>
        <source>För vinklad F16 dyckert. Skjuter antal.</source>
        <translation>Для наклонных шпилек F16. Считает выстрелы.</translation>
    </message>
    <message>
        <source>5,3 Kg. Eftersträvar innovation. Fabriker i USA, Kina, Storbritannien, Rumänien och Brasilien.</source>
        <translation>5,3 кг. Стремление к инновациям. Заводы в США, Китае, Великобритании, Румынии и Бразилии.</translation>
    </message>
    <message>
        <source>Aluminiummagasin. För spik.</source>
        <translation>Алюминиевый магазин. Для гвоздей.</translation>
    </message>
    <message>
        <source>Fina snitt. Praktisk såg. Kompakt.</source>
        <translation>Аккуратный рез. Практичная пила. Компактная.</translation>
    </message>
    <message>
        <source>Teflonbehandlat blad.</source>
        <translation>Полотно с тефлоновым покрытием.</translation>
    </message>
    <message>
        <source>7 Tänder. Bra på stöt.</source>
        <translation>7 зубьев. Хорошо пилит от себя.</translation>
    </message>
    <message>
        <source>Lillebror till Sandvik 277. Ditt livs såg.</source>
        <translation>Младший брат Sandvik 277. Пила на всю жизнь.</translation>
    </message>
    <message>
        <source>Skräddarsyr. WiFi. Animerade steg-för-steg. Kreativa drömmar.</source>
        <translation>Шьёт как портной. Wi-Fi. Анимированные пошаговые инструкции. Творческие мечты.</translation>
    </message>
    <message>
        <source>Sicksack. Spolningsautomatik. Sömnadshastighet: 350.</source>
        <translation>Зигзаг. Автоматическая намотка шпульки. Скорость шитья: 350.</translation>
    </message>
    <message>
        <source>Senaste modellen. Frontmatad spolkapsel. Lätt att förstå.</source>
        <translation>Новейшая модель. Шпульный колпачок с фронтальной загрузкой. Проста в освоении.</translation>
    </message>
    <message>
        <source>Låg egenvikt. Dubbelhärdade kanter. Magnetisk spikhållare. Driver som en 28 oz.</source>
        <translation>Малый вес. Дважды закалённые кромки. Магнитный держатель гвоздей. Бьёт как молоток на 28 унций.</translation>
    </message>
    <message>
        <source>Stålrörskaft. Greppvänlig.</source>
        <translation>Рукоятка из стальной трубы. Удобный хват.</translation>
    </message>
    <message>
        <source>Helsmidd. Gummihandtag.</source>
        <translation>Цельнокованый. Резиновая рукоятка.</translation>
    </message>
    <message>
        <source>1045 medium. Öppnar burkar. Funktioner för spikutdragning.</source>
        <translation>1045 medium. Открывает банки. Выдёргивает гвозди.</translation>
    </message>
    <message>
        <source>Klysen är optimerad. Kan användas som regelriktare. Ställbar i nio steg.</source>
        <translation>Оптимизированная лапка. Подходит для выпрямления брусков. Регулировка в девяти положениях.</translation>
    </message>
    <message>
        <source>Smidig kofot för att riva.</source>
        <translation>Удобный гвоздодёр для демонтажа.</translation>
    </message>
    <message>
        <source>Smidig ryggsele. Justerbar bladöppning. Klipper grenar.</source>
        <translation>Удобная ранцевая подвеска. Регулируемый раствор лезвий. Режет ветки.</translation>
    </message>
    <message>
        <source>Klassikern bland sekatörer. Är modern. Säker låsning.</source>
        <translation>Классика среди секаторов. И при этом современный. Надёжная фиксация.</translation>
    </message>
    <message>
        <source>Når nästan överallt. Helt och hållet gömd. Håller växtmaterialet på plats.</source>
        <translation>Достаёт почти везде. Полностью скрыт. Удерживает срезаемые побеги.</translation>
    </message>
    <message>
        <source>Plåtsax med klippkapacitet.</source>
        <translation>Ножницы по металлу с режущей способностью.</translation>
    </message>
    <message>
        <source>Kort, översikt över klippstället Robust utförande </source>
        <translation>Короткие, хороший обзор места реза. Прочная конструкция.</translation>
    </message>
    <message>
        <source>1 mm mjukt stålplåt. Smal konstruktion. Startar i fall.</source>
        <translation>Мягкая листовая сталь 1 мм. Узкая конструкция. Запускается при необходимости.</translation>
    </message>
    <message>
        <source>Fyrfaldigt säkerhetssystem. Keramikbelagda pumpkolvar. Totalstopp.</source>
        <translation>Четырёхкратная система безопасности. Поршни насоса с керамическим покрытием. Полная остановка.</translation>
    </message>
    <message>
        <source>rengöring runt huset</source>
        <translation>Уборка вокруг дома.</translation>
    </message>
</context>
<context>
    <name>CoverPage</name>
    <message>
        <source>Ingen mikrofon</source>
        <translation>Нет микрофона</translation>
    </message>
    <message>
        <source>Lyssnar</source>
        <translation>Слушаю</translation>
    </message>
    <message>
        <source>Analyserar</source>
        <translation>Анализирую</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ingen träff</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>Inget ljud hördes</source>
        <translation>Звук не обнаружен</translation>
    </message>
    <message numerus="yes">
        <source>%n s kvar</source>
        <translation>
            <numerusform>Осталась %n секунда</numerusform>
            <numerusform>Осталось %n секунды</numerusform>
            <numerusform>Осталось %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo att lyssna</source>
        <translation>Готов слушать</translation>
    </message>
    <message>
        <source>på %1</source>
        <extracomment>%1 is the material that the tool works on</extracomment>
        <translation>Материал: %1</translation>
    </message>
</context>
<context>
    <name>DetailPage</name>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>Записанный звук</translation>
    </message>
    <message>
        <source>Träff</source>
        <translation>Совпадение</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Drivs med</source>
        <translation>Привод</translation>
    </message>
    <message>
        <source>Färg</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Beskrivning</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>MatchingPage</name>
    <message>
        <source>Analyserar</source>
        <translation>Анализирую</translation>
    </message>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>Записанный звук</translation>
    </message>
    <message numerus="yes">
        <source>Väljer träffar bland %n verktyg</source>
        <extracomment>%n is the number of tools in the catalogue</extracomment>
        <translation>
            <numerusform>Выбираю совпадения из %n инструмента</numerusform>
            <numerusform>Выбираю совпадения из %n инструментов</numerusform>
            <numerusform>Выбираю совпадения из %n инструментов</numerusform>
        </translation>
    </message>
    <message>
        <source>Simulerad analys</source>
        <translation>Имитация анализа</translation>
    </message>
</context>
<context>
    <name>RecordingPage</name>
    <message>
        <source>Lyssnar</source>
        <translation>Слушаю</translation>
    </message>
    <message>
        <source>Håll telefonen stilla</source>
        <translation>Держите телефон неподвижно</translation>
    </message>
    <message>
        <source>Ljudet som hörs</source>
        <translation>Что слышит микрофон</translation>
    </message>
    <message numerus="yes">
        <source>%n s kvar</source>
        <extracomment>%n is the number of seconds the recording still needs</extracomment>
        <translation>
            <numerusform>Осталась %n секунда</numerusform>
            <numerusform>Осталось %n секунды</numerusform>
            <numerusform>Осталось %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Mikrofonen är inte tillgänglig</source>
        <translation>Микрофон недоступен</translation>
    </message>
    <message>
        <source>Hör inget – är mikrofonen på?</source>
        <translation>Ничего не слышу — микрофон включён?</translation>
    </message>
    <message>
        <source>Lyssna igen</source>
        <translation>Слушать снова</translation>
    </message>
    <message>
        <source>Ingen mikrofon</source>
        <translation>Нет микрофона</translation>
    </message>
    <message>
        <source>Kontrollera mikrofonen och dra ned för att lyssna igen</source>
        <translation>Проверьте микрофон и потяните вниз, чтобы слушать снова</translation>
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
        <translation>Материал: %1</translation>
    </message>
    <message>
        <source>Det inspelade ljudet</source>
        <translation>Записанный звук</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Resultat</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Bästa träffen först</source>
        <translation>Сначала лучшее совпадение</translation>
    </message>
    <message>
        <source>Lyssna igen</source>
        <translation>Слушать снова</translation>
    </message>
    <message>
        <source>Mikrofonen är inte tillgänglig</source>
        <translation>Микрофон недоступен</translation>
    </message>
    <message>
        <source>Inget ljud hördes</source>
        <translation>Звук не обнаружен</translation>
    </message>
    <message>
        <source>Inget verktyg känns igen</source>
        <translation>Инструмент не распознан</translation>
    </message>
    <message>
        <source>Kontrollera mikrofonen och dra ned för att lyssna igen</source>
        <translation>Проверьте микрофон и потяните вниз, чтобы слушать снова</translation>
    </message>
    <message>
        <source>Gå närmare ljudet och dra ned för att lyssna igen</source>
        <translation>Подойдите ближе к источнику звука и потяните вниз, чтобы слушать снова</translation>
    </message>
    <message>
        <source>Ingen mikrofon</source>
        <translation>Нет микрофона</translation>
    </message>
    <message>
        <source>Inget ljud</source>
        <translation>Нет звука</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Vilket verktyg låter så?</source>
        <translation>Какой инструмент так звучит?</translation>
    </message>
    <message>
        <source>Lyssna</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>Håll telefonen nära verktyget och tryck för att lyssna.</source>
        <translation>Поднесите телефон к инструменту и нажмите, чтобы слушать.</translation>
    </message>
    <message>
        <source>Om Sonvik</source>
        <translation>О программе Sonvik</translation>
    </message>
</context>
</TS>
