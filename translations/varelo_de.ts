<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Entries</name>
    <message>
        <source>A heading above %1° is more than a full turn. It is used as typed.</source>
        <translation>Ein Steuerkurs über %1° ist mehr als eine volle Umdrehung. Er wird wie eingegeben verwendet.</translation>
    </message>
    <message>
        <source>A wind direction above %1° is more than a full turn. It is used as typed.</source>
        <translation>Eine Windrichtung über %1° ist mehr als eine volle Umdrehung. Sie wird wie eingegeben verwendet.</translation>
    </message>
    <message>
        <source>A wind above %1 kt is rare: check it. It is used as typed.</source>
        <translation>Ein Wind über %1 kt ist selten: bitte prüfen. Er wird wie eingegeben verwendet.</translation>
    </message>
    <message>
        <source>No aircraft indicates more than %1 kt: check it. It is used as typed.</source>
        <translation>Kein Flugzeug zeigt mehr als %1 kt an: bitte prüfen. Der Wert wird wie eingegeben verwendet.</translation>
    </message>
    <message>
        <source>Few aircraft fly slower than %1 kt: check it. It is used as typed.</source>
        <translation>Wenige Flugzeuge fliegen langsamer als %1 kt: bitte prüfen. Der Wert wird wie eingegeben verwendet.</translation>
    </message>
    <message>
        <source>Few aircraft fly above %1 ft: check it. It is used as typed.</source>
        <translation>Wenige Flugzeuge fliegen höher als %1 ft: bitte prüfen. Der Wert wird wie eingegeben verwendet.</translation>
    </message>
</context>
<context>
    <name>FailedSaveBox</name>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Beenden ohne Speichern</translation>
    </message>
</context>
<context>
    <name>FigureWords</name>
    <message>
        <source>no figure</source>
        <translation>kein Wert</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>its first line holds more than %1 characters</source>
        <translation>ihre erste Zeile hat mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>it holds more than %1 characters</source>
        <translation>sie hat mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>%1, so its encoding is unknown</source>
        <translation>%1, daher ist ihre Kodierung unbekannt</translation>
    </message>
    <message>
        <source>%1 (the file could not be cut back: %2)</source>
        <translation>%1 (die Datei konnte nicht gekürzt werden: %2)</translation>
    </message>
    <message>
        <source>It kept changing while it was saved</source>
        <translation>Sie änderte sich ständig, während sie gespeichert wurde</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
</context>
<context>
    <name>FlightWords</name>
    <message>
        <source>no positive ground speed at %1 ft</source>
        <translation>keine positive Geschwindigkeit über Grund in %1 ft</translation>
    </message>
    <message>
        <source>no descent rate at %1 ft</source>
        <translation>keine Sinkrate in %1 ft</translation>
    </message>
</context>
<context>
    <name>LineWords</name>
    <message>
        <source>&apos;%1&apos; is no host name or address</source>
        <translation>&apos;%1&apos; ist kein Rechnername und keine Adresse</translation>
    </message>
    <message>
        <source>%1 is where a server listens on every interface, not the address of a machine: type 127.0.0.1 for this one, or the address of the simulator&apos;s computer</source>
        <translation>%1 steht für alle Schnittstellen eines Servers, nicht für die Adresse eines Rechners: 127.0.0.1 für diesen Rechner eingeben oder die Adresse des Simulator-Rechners</translation>
    </message>
    <message>
        <source>%1 is the address of many machines, not of the simulator&apos;s computer</source>
        <translation>%1 ist die Adresse vieler Rechner, nicht die des Simulator-Rechners</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>die Zeile ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the line holds characters that are not text</source>
        <translation>die Zeile enthält Zeichen, die kein Text sind</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a simulator, a host and a port, such as X-Plane 127.0.0.1 49000</source>
        <translation>&apos;%1&apos; ist nicht Simulator, Rechner und Port, etwa X-Plane 127.0.0.1 49000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not X-Plane or FlightGear</source>
        <translation>&apos;%1&apos; ist weder X-Plane noch FlightGear</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no port from 1 to 65535</source>
        <translation>&apos;%1&apos; ist kein Port von 1 bis 65535</translation>
    </message>
</context>
<context>
    <name>LockWords</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is held by another copy of Varelo</source>
        <translation>%1 wird von einem anderen laufenden Varelo gehalten</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (Prozess %1)</translation>
    </message>
</context>
<context>
    <name>LookupWords</name>
    <message>
        <source>%1 has no address</source>
        <translation>%1 hat keine Adresse</translation>
    </message>
</context>
<context>
    <name>NameWords</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>ein symbolischer Link ins Leere</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>eine Schleife symbolischer Links</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>ein symbolischer Link</translation>
    </message>
</context>
<context>
    <name>NumberWords</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be read two ways: type it with &apos;%2&apos; as the decimal separator and no thousands separator</source>
        <translation>&apos;%1&apos; ist zweideutig: bitte mit &apos;%2&apos; als Dezimaltrennzeichen und ohne Tausendertrennzeichen eingeben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large</source>
        <translation>&apos;%1&apos; ist zu groß</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>OpenerWords</name>
    <message>
        <source>the desktop&apos;s opener stopped unexpectedly</source>
        <translation>das Öffnen-Programm des Desktops brach unerwartet ab</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener ended with exit code %1</source>
        <translation>das Öffnen-Programm des Desktops endete mit Exit-Code %1</translation>
    </message>
</context>
<context>
    <name>OptionWords</name>
    <message>
        <source>more than %1 wind levels</source>
        <translation>mehr als %1 Windhöhen</translation>
    </message>
    <message>
        <source>the wind levels are not at rising altitudes</source>
        <translation>die Windhöhen sind nicht aufsteigend geordnet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither %2 nor %3</source>
        <translation>&apos;%1&apos; ist weder %2 noch %3</translation>
    </message>
    <message>
        <source>%1 %2%3 is out of range (%4 to %5%3)</source>
        <translation>%1 %2%3 liegt außerhalb des Bereichs (%4 bis %5%3)</translation>
    </message>
    <message>
        <source>duplicate wind altitude: two winds at %1 ft</source>
        <translation>doppelte Windhöhe: zwei Winde in %1 ft</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not &quot;altitude direction speed&quot;</source>
        <translation>&apos;%1&apos; ist nicht &quot;Höhe Richtung Geschwindigkeit&quot;</translation>
    </message>
    <message>
        <source>%1: %2; the default is used</source>
        <translation>%1: %2; der Standardwert gilt</translation>
    </message>
</context>
<context>
    <name>PlanWords</name>
    <message>
        <source>%1 is %2: &apos;%3&apos;</source>
        <translation>%1 ist %2: &apos;%3&apos;</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>The start is below the target: this is a climb</source>
        <translation>Der Beginn liegt unter dem Ziel: das ist ein Steigflug</translation>
    </message>
    <message>
        <source>Nothing to descend</source>
        <translation>Kein Höhenunterschied zum Sinken</translation>
    </message>
    <message>
        <source>Descent rate is 0</source>
        <translation>Sinkrate ist 0</translation>
    </message>
    <message>
        <source>No descent: the desired descent rate is below zero.</source>
        <translation>Kein Sinkflug: die gewünschte Sinkrate ist kleiner als null.</translation>
    </message>
    <message>
        <source>Air speed is 0</source>
        <translation>Fahrt ist 0</translation>
    </message>
    <message>
        <source>No descent: the air speed is below zero.</source>
        <translation>Kein Sinkflug: die Fahrt ist kleiner als null.</translation>
    </message>
    <message>
        <source>No descent: the wind leaves no ground speed.</source>
        <translation>Kein Sinkflug: bei diesem Wind bleibt keine Geschwindigkeit über Grund.</translation>
    </message>
    <message>
        <source>No descent: %1.</source>
        <translation>Kein Sinkflug: %1.</translation>
    </message>
    <message>
        <source>Beyond what can be drawn: altitudes up to 1000000 ft and distances up to 100000 nm.</source>
        <translation>Nicht darstellbar: Höhen bis 1000000 ft und Entfernungen bis 100000 nm.</translation>
    </message>
    <message>
        <source>Not flyable: %1 through the air at %2, steeper than %3.</source>
        <translation>Nicht fliegbar: %1 durch die Luft in %2, steiler als %3.</translation>
    </message>
    <message>
        <source>Not flyable: %1, faster than %2.</source>
        <translation>Nicht fliegbar: %1, schneller als %2.</translation>
    </message>
    <message>
        <source>no descent</source>
        <translation>kein Sinkflug</translation>
    </message>
    <message>
        <source>Top of descent %1 before the fix, %2 to go (%3: %4)</source>
        <translation>Sinkflugbeginn %1 vor dem Fix, noch %2 (%3: %4)</translation>
    </message>
    <message>
        <source>as flown</source>
        <translation>wie geflogen</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Path angle %1: %2 at the top, %3 at the fix</source>
        <translation>Bahnwinkel %1: %2 am Sinkflugbeginn, %3 am Fix</translation>
    </message>
    <message>
        <source>Rates %1 above %2, %3 below</source>
        <translation>Sinkraten %1 über %2, %3 darunter</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <translation>Sinkrate %1</translation>
    </message>
    <message>
        <source>Speeds as the calculator: the ground speed at the start altitude all the way down.</source>
        <translation>Geschwindigkeiten wie im Rechner: die Geschwindigkeit über Grund der Anfangshöhe bis ganz nach unten.</translation>
    </message>
    <message>
        <source>Speeds as flown: </source>
        <translation>Geschwindigkeiten wie geflogen: </translation>
    </message>
    <message>
        <source>Mach %1 / %2 (crossover %3)</source>
        <translation>Mach %1 / %2 (Crossover %3)</translation>
    </message>
    <message>
        <source>, %1 below %2 after a %3 slow-down from %4</source>
        <translation>, %1 unter %2 nach %3 Verzögerung von %4</translation>
    </message>
    <message>
        <source>, at most %1 below %2</source>
        <translation>, höchstens %1 unter %2</translation>
    </message>
    <message>
        <source>; ISA %1%2%3C.</source>
        <translation>; ISA %1%2%3C.</translation>
    </message>
    <message>
        <source>%1. %2 At the top: GS %3, TAS %4. Mean flight-path angle %5 (%6 ft per nm). 3%7 path: top of descent %8; 3-to-1: %9.</source>
        <translation>%1. %2 Am Sinkflugbeginn: GS %3, TAS %4. Mittlerer Bahnwinkel %5 (%6 ft pro nm). 3%7-Pfad: Sinkflugbeginn %8; 3-zu-1: %9.</translation>
    </message>
    <message>
        <source>%1%2 at %3</source>
        <translation>%1%2 mit %3</translation>
    </message>
    <message>
        <source>Wind: %1 at every altitude.</source>
        <translation>Wind: %1 in allen Höhen.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Winds aloft: %1.</source>
        <translation>Höhenwinde: %1.</translation>
    </message>
    <message>
        <source>Descent from %1 to %2: top of descent %3 before the fix, %4 to go. Checkpoints every %5.</source>
        <translation>Sinkflug von %1 auf %2: Sinkflugbeginn %3 vor dem Fix, noch %4. Kontrollpunkte alle %5.</translation>
    </message>
    <message>
        <source>Top of descent</source>
        <translation>Sinkflugbeginn</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Slow down to %1</source>
        <translation>Verzögern auf %1</translation>
    </message>
    <message>
        <source>Descend at %1</source>
        <translation>Sinken mit %1</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>weniger</translation>
    </message>
    <message>
        <source>higher</source>
        <translation>mehr</translation>
    </message>
    <message>
        <source>+%1 head wind</source>
        <translation>+%1 Gegenwind</translation>
    </message>
    <message>
        <source>+%1 tail wind</source>
        <translation>+%1 Rückenwind</translation>
    </message>
    <message>
        <source>Rates %1/%2 (%3 %4)</source>
        <translation>Sinkraten %1/%2 (%3 %4)</translation>
    </message>
    <message>
        <source>Rate %1 (%2 %3)</source>
        <translation>Sinkrate %1 (%2 %3)</translation>
    </message>
    <message>
        <source>Path angle %1 (%2 %3)</source>
        <translation>Bahnwinkel %1 (%2 %3)</translation>
    </message>
    <message>
        <source>IAS %1 (%2 %3)</source>
        <translation>IAS %1 (%2 %3)</translation>
    </message>
    <message>
        <source>Checkpoint</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <translation>Höhe (ft)</translation>
    </message>
    <message>
        <source>Distance (nm)</source>
        <translation>Entf. (nm)</translation>
    </message>
    <message>
        <source>Time to go</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>TAS (kt)</source>
        <translation>TAS (kt)</translation>
    </message>
    <message>
        <source>GS (kt)</source>
        <translation>GS (kt)</translation>
    </message>
    <message>
        <source>Rate (fpm)</source>
        <translation>Rate (fpm)</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Horizontalflug</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>TOD (nm)</source>
        <translation>TOD (nm)</translation>
    </message>
    <message>
        <source>Change (nm)</source>
        <translation>Änderung (nm)</translation>
    </message>
    <message>
        <source>Your entries</source>
        <translation>Ihre Eingaben</translation>
    </message>
    <message>
        <source>On the planned path</source>
        <translation>Auf dem geplanten Pfad</translation>
    </message>
    <message>
        <source>%1 %2 the planned path</source>
        <translation>%1 %2 dem geplanten Pfad</translation>
    </message>
    <message>
        <source>above</source>
        <translation>über</translation>
    </message>
    <message>
        <source>below</source>
        <translation>unter</translation>
    </message>
    <message>
        <source>your %1 path</source>
        <translation>Ihrem %1-Pfad</translation>
    </message>
    <message>
        <source>within </source>
        <translation>innerhalb von </translation>
    </message>
    <message>
        <source>%1 steeper than %2</source>
        <translation>%1 steiler als %2</translation>
    </message>
    <message>
        <source>your desired rate</source>
        <translation>Ihrer gewünschten Sinkrate</translation>
    </message>
    <message>
        <source>the planned %1 here</source>
        <translation>den hier geplanten %1</translation>
    </message>
    <message>
        <source>%1 more than %2</source>
        <translation>%1 mehr als %2</translation>
    </message>
    <message>
        <source>within %1</source>
        <translation>innerhalb %1</translation>
    </message>
    <message>
        <source>down to %1 at the fix</source>
        <translation>hinunter auf %1 am Fix</translation>
    </message>
    <message>
        <source>meets the path in %1 at %2</source>
        <translation>trifft den Pfad in %1 auf %2</translation>
    </message>
    <message>
        <source>Type the distance to the fix to see the rate needed from %1.</source>
        <translation>Entfernung zum Fix eingeben, um die nötige Sinkrate ab %1 zu sehen.</translation>
    </message>
    <message>
        <source>No descent: %1.
%2</source>
        <translation>Kein Sinkflug: %1.
%2</translation>
    </message>
    <message>
        <source>On the planned path: the top of descent is %1 ahead, then %2.</source>
        <translation>Auf dem geplanten Pfad: Sinkflugbeginn in %1, dann %2.</translation>
    </message>
    <message>
        <source>On the planned path: %1.</source>
        <translation>Auf dem geplanten Pfad: %1.</translation>
    </message>
    <message>
        <source>On the planned path: level, slowing down to %1.</source>
        <translation>Auf dem geplanten Pfad: Horizontalflug, Verzögerung auf %1.</translation>
    </message>
    <message>
        <source>At or below the target altitude: no descent needed.
</source>
        <translation>Auf oder unter der Zielhöhe: kein Sinkflug nötig.
</translation>
    </message>
    <message>
        <source>Level off: path in %1, then %2.
%3</source>
        <translation>Höhe halten: Pfad in %1, dann %2.
%3</translation>
    </message>
    <message>
        <source>No descent rate gets there: %1.
%2</source>
        <translation>Keine Sinkrate reicht dafür: %1.
%2</translation>
    </message>
    <message>
        <source>%1 needed: %2.
Flight-path angle %3; %4.
%5</source>
        <translation>%1 nötig: %2.
Bahnwinkel %3; %4.
%5</translation>
    </message>
    <message>
        <source>%1 %2 the path</source>
        <translation>%1 %2 dem Pfad</translation>
    </message>
    <message>
        <source>At the fix</source>
        <translation>Am Fix</translation>
    </message>
    <message>
        <source>Top of descent in %1</source>
        <translation>Sinkflugbeginn in %1</translation>
    </message>
    <message>
        <source>On the path: %1</source>
        <translation>Auf dem Pfad: %1</translation>
    </message>
    <message>
        <source>On the path: level, slow down to %1</source>
        <translation>Auf dem Pfad: Horizontalflug, verzögern auf %1</translation>
    </message>
    <message>
        <source>. Level off: at or below the target altitude</source>
        <translation>. Höhe halten: auf oder unter der Zielhöhe</translation>
    </message>
    <message>
        <source>. Level off: path in %1</source>
        <translation>. Höhe halten: Pfad in %1</translation>
    </message>
    <message>
        <source>: no rate gets down by the fix</source>
        <translation>: keine Sinkrate bringt Sie bis zum Fix hinunter</translation>
    </message>
    <message>
        <source>: no descent, %1</source>
        <translation>: kein Sinkflug, %1</translation>
    </message>
    <message>
        <source>%1 at the fix</source>
        <translation>%1 am Fix</translation>
    </message>
    <message>
        <source>path in %1</source>
        <translation>Pfad in %1</translation>
    </message>
    <message>
        <source>, not flyable</source>
        <translation>, nicht fliegbar</translation>
    </message>
    <message>
        <source>: no data for %1 s</source>
        <translation>: seit %1 s keine Daten</translation>
    </message>
    <message>
        <source>not flyable: start down now / ask for a longer track</source>
        <translation>nicht fliegbar: jetzt sinken / längere Strecke anfordern</translation>
    </message>
</context>
<context>
    <name>PlausibleFigures</name>
    <message>
        <source>a track more than a turn to the left is no direction</source>
        <translation>ein Kurs von mehr als einer Umdrehung nach links ist keine Richtung</translation>
    </message>
    <message>
        <source>a track more than a turn to the right is no direction</source>
        <translation>ein Kurs von mehr als einer Umdrehung nach rechts ist keine Richtung</translation>
    </message>
    <message>
        <source>a wind from more than a turn to the left is no direction</source>
        <translation>ein Wind aus mehr als einer Umdrehung nach links ist keine Richtung</translation>
    </message>
    <message>
        <source>a wind from more than a turn to the right is no direction</source>
        <translation>ein Wind aus mehr als einer Umdrehung nach rechts ist keine Richtung</translation>
    </message>
    <message>
        <source>a wind speed is never below zero</source>
        <translation>eine Windgeschwindigkeit ist nie kleiner als null</translation>
    </message>
    <message>
        <source>no wind aloft blows faster than 300 kt</source>
        <translation>kein Höhenwind weht stärker als 300 kt</translation>
    </message>
    <message>
        <source>below 20 kt indicated no aircraft is flying</source>
        <translation>unter 20 kt angezeigter Fahrt fliegt kein Flugzeug</translation>
    </message>
    <message>
        <source>no aircraft indicates more than 1000 kt</source>
        <translation>kein Flugzeug zeigt mehr als 1000 kt an</translation>
    </message>
    <message>
        <source>an altitude below sea level cannot be entered</source>
        <translation>eine Höhe unter Meereshöhe kann nicht eingegeben werden</translation>
    </message>
    <message>
        <source>no aircraft flies level above 90,000 ft</source>
        <translation>kein Flugzeug fliegt horizontal über 90.000 ft</translation>
    </message>
    <message>
        <source>a ground speed is never below zero</source>
        <translation>eine Geschwindigkeit über Grund ist nie kleiner als null</translation>
    </message>
    <message>
        <source>no aircraft flies faster than 2500 kt over the ground</source>
        <translation>kein Flugzeug fliegt schneller als 2500 kt über Grund</translation>
    </message>
    <message>
        <source>a distance is never below zero</source>
        <translation>eine Entfernung ist nie kleiner als null</translation>
    </message>
    <message>
        <source>no fix is farther than half the way round the earth</source>
        <translation>kein Fix ist weiter entfernt als der halbe Erdumfang</translation>
    </message>
    <message>
        <source>the simulator sent no number</source>
        <translation>der Simulator sandte keine Zahl</translation>
    </message>
    <message>
        <source>no latitude is south of the South Pole</source>
        <translation>keine Breite liegt südlich des Südpols</translation>
    </message>
    <message>
        <source>no latitude is north of the North Pole</source>
        <translation>keine Breite liegt nördlich des Nordpols</translation>
    </message>
    <message>
        <source>a longitude is never west of -180 degrees</source>
        <translation>eine Länge liegt nie westlich von -180 Grad</translation>
    </message>
    <message>
        <source>a longitude is never east of 180 degrees</source>
        <translation>eine Länge liegt nie östlich von 180 Grad</translation>
    </message>
</context>
<context>
    <name>RoutePlanWords</name>
    <message>
        <source>no positive ground speed at %1 ft</source>
        <translation type="vanished">keine positive Geschwindigkeit über Grund in %1 ft</translation>
    </message>
    <message>
        <source>the descent does not reach the cruise altitude</source>
        <translation>der Sinkflug reicht nicht bis zur Reiseflughöhe</translation>
    </message>
    <message>
        <source>the descent rate gives no descent</source>
        <translation>die Sinkrate ergibt keinen Sinkflug</translation>
    </message>
    <message>
        <source>the descent angle gives no descent</source>
        <translation>der Sinkwinkel ergibt keinen Sinkflug</translation>
    </message>
    <message>
        <source>no descent speed</source>
        <translation>keine Sinkfluggeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>RouteTextWords</name>
    <message>
        <source>no rate</source>
        <translation>keine Sinkrate</translation>
    </message>
    <message>
        <source>%1 fpm</source>
        <translation>%1 fpm</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>the approach at %1</source>
        <translation>der Anflug mit %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>descend at %1 after %2</source>
        <translation>nach %2 mit %1 sinken</translation>
    </message>
    <message>
        <source>no flyable descent after %1 meets it</source>
        <translation>nach %1 trifft es kein fliegbarer Sinkflug</translation>
    </message>
    <message>
        <source>start %1 nm earlier</source>
        <translation>%1 nm früher beginnen</translation>
    </message>
    <message>
        <source>descend at %1</source>
        <translation>mit %1 sinken</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>it conflicts with %1 at %2</source>
        <translation type="vanished">es widerspricht %1 bei %2</translation>
    </message>
    <message>
        <source>it lies above the cruise altitude</source>
        <translation>es liegt über der Reiseflughöhe</translation>
    </message>
    <message>
        <source>a final path of %1° meets it</source>
        <translation type="vanished">ein Endanflugpfad von %1° trifft es</translation>
    </message>
    <message>
        <source>the final approach leaves no room for it</source>
        <translation>der Endanflug lässt dafür keinen Platz</translation>
    </message>
    <message>
        <source>RWY %1</source>
        <translation>RWY %1</translation>
    </message>
    <message>
        <source>FL%1</source>
        <translation>FL%1</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>at or above %1</source>
        <translation>in oder über %1</translation>
    </message>
    <message>
        <source>at or below %1</source>
        <translation>in oder unter %1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>zwischen %1 und %2</translation>
    </message>
    <message>
        <source>Top of descent %1 nm before %2</source>
        <translation type="vanished">Sinkflugbeginn %1 nm vor %2</translation>
    </message>
    <message>
        <source>Top of descent %1 nm before %2, %3 nm to %4</source>
        <translation type="vanished">Sinkflugbeginn %1 nm vor %2, %3 nm bis %4</translation>
    </message>
    <message>
        <source>%1 missed by %2 ft</source>
        <translation type="vanished">%1 um %2 ft verfehlt</translation>
    </message>
    <message>
        <source>Slow down to %1 kt at %2</source>
        <translation type="vanished">Verzögern auf %1 kt bei %2</translation>
    </message>
    <message>
        <source>Slow down to %1 kt before %2</source>
        <translation type="vanished">Verzögern auf %1 kt vor %2</translation>
    </message>
    <message>
        <source>Slow down to %1 kt for the approach</source>
        <translation type="vanished">Verzögern auf %1 kt für den Anflug</translation>
    </message>
    <message>
        <source>Waypoint</source>
        <translation>Wegpunkt</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Beschränkung</translation>
    </message>
    <message>
        <source>To runway</source>
        <translation>Bis Piste</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>IAS</source>
        <translation>IAS</translation>
    </message>
    <message>
        <source>GS</source>
        <translation>GS</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sinkrate</translation>
    </message>
    <message>
        <source>at or below %1 kt</source>
        <translation type="vanished">höchstens %1 kt</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <source>%1 kt</source>
        <translation>%1 kt</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Horizontalflug</translation>
    </message>
    <message>
        <source>Not on the route</source>
        <translation>Nicht auf der Route</translation>
    </message>
    <message>
        <source>Top of descent in %1 nm</source>
        <translation type="vanished">Sinkflugbeginn in %1 nm</translation>
    </message>
    <message>
        <source>On the path</source>
        <translation type="vanished">Auf dem Pfad</translation>
    </message>
    <message>
        <source>%1 ft above the path</source>
        <translation type="vanished">%1 ft über dem Pfad</translation>
    </message>
    <message>
        <source>%1 ft below the path</source>
        <translation type="vanished">%1 ft unter dem Pfad</translation>
    </message>
    <message>
        <source>: %1 rejoins it</source>
        <translation type="vanished">: %1 führt zurück auf den Pfad</translation>
    </message>
    <message>
        <source>On final</source>
        <translation>Im Endanflug</translation>
    </message>
    <message>
        <source>At the runway</source>
        <translation>An der Piste</translation>
    </message>
    <message>
        <source>; %1 in %2 nm: %3 needed</source>
        <translation type="vanished">; %1 in %2 nm: %3 nötig</translation>
    </message>
    <message>
        <source>, too high to make it</source>
        <translation>, zu hoch, um es zu schaffen</translation>
    </message>
    <message>
        <source>it conflicts with %1</source>
        <translation>es widerspricht %1</translation>
    </message>
    <message>
        <source>a final path of %1 meets it</source>
        <translation>ein Endanflugpfad von %1 trifft es</translation>
    </message>
    <message>
        <source>%1 above the path</source>
        <translation>%1 über dem Pfad</translation>
    </message>
    <message>
        <source>%1 below the path</source>
        <translation>%1 unter dem Pfad</translation>
    </message>
    <message>
        <source>On the path: %1</source>
        <translation>Auf dem Pfad: %1</translation>
    </message>
    <message>
        <source>On the path: level</source>
        <translation>Auf dem Pfad: Horizontalflug</translation>
    </message>
    <message>
        <source>%1. Level off</source>
        <translation>%1. Höhe halten</translation>
    </message>
    <message>
        <source>%1. Level off: path in %2</source>
        <translation>%1. Höhe halten: Pfad in %2</translation>
    </message>
    <message>
        <source>%1 at the approach</source>
        <translation>%1 beim Anflug</translation>
    </message>
    <message>
        <source>path in %1</source>
        <translation>Pfad in %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>, not flyable</source>
        <translation>, nicht fliegbar</translation>
    </message>
    <message>
        <source>%1: no rate gets down by the approach</source>
        <translation>%1: keine Sinkrate bringt Sie bis zum Anflug hinunter</translation>
    </message>
    <message>
        <source>%1: no descent, %2</source>
        <translation>%1: kein Sinkflug, %2</translation>
    </message>
    <message>
        <source>Top of descent %1 before %2</source>
        <translation>Sinkflugbeginn %1 vor %2</translation>
    </message>
    <message>
        <source>Top of descent %1 before %2, %3 to %4</source>
        <translation>Sinkflugbeginn %1 vor %2, %3 bis %4</translation>
    </message>
    <message>
        <source>%1 missed by %2</source>
        <translation>%1 um %2 verfehlt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Slow down to %1 at %2</source>
        <translation>Verzögern auf %1 bei %2</translation>
    </message>
    <message>
        <source>Slow down to %1 before %2</source>
        <translation>Verzögern auf %1 vor %2</translation>
    </message>
    <message>
        <source>Slow down to %1 for the approach</source>
        <translation>Verzögern auf %1 für den Anflug</translation>
    </message>
    <message>
        <source>Top of descent in %1</source>
        <translation>Sinkflugbeginn in %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>; %1 in %2: %3 needed</source>
        <translation>; %1 in %2: %3 nötig</translation>
    </message>
</context>
<context>
    <name>RouteWords</name>
    <message>
        <source>the altitude %1 ft is out of range (%2 to %3 ft)</source>
        <translation>die Höhe %1 ft liegt außerhalb des Bereichs (%2 bis %3 ft)</translation>
    </message>
    <message>
        <source>an &quot;at&quot; restriction holds one altitude</source>
        <translation>eine &quot;at&quot;-Beschränkung hat genau eine Höhe</translation>
    </message>
    <message>
        <source>between %1 and %2 ft: the lower altitude is not below the upper</source>
        <translation>zwischen %1 und %2 ft: die untere Höhe liegt nicht unter der oberen</translation>
    </message>
    <message>
        <source>a waypoint without a name</source>
        <translation>ein Wegpunkt ohne Namen</translation>
    </message>
    <message>
        <source>a name holds a space</source>
        <translation>ein Name enthält ein Leerzeichen</translation>
    </message>
    <message>
        <source>a name longer than %1 characters</source>
        <translation>ein Name länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>a name holds &apos;#&apos;</source>
        <translation>ein Name enthält &apos;#&apos;</translation>
    </message>
    <message>
        <source>the position is not a latitude from -90 to 90 and a longitude from -180 to 180</source>
        <translation>die Position ist keine Breite von -90 bis 90 und Länge von -180 bis 180</translation>
    </message>
    <message>
        <source>the runway has no next waypoint to give a distance to</source>
        <translation>die Piste hat keinen nächsten Wegpunkt, zu dem eine Entfernung gelten könnte</translation>
    </message>
    <message>
        <source>the distance to the next waypoint %1 nm is out of range (more than 0 to %2 nm)</source>
        <translation>die Entfernung zum nächsten Wegpunkt %1 nm liegt außerhalb des Bereichs (mehr als 0 bis %2 nm)</translation>
    </message>
    <message>
        <source>no distance to the next waypoint, and no positions at both ends of the leg</source>
        <translation>keine Entfernung zum nächsten Wegpunkt und keine Positionen an beiden Enden des Abschnitts</translation>
    </message>
    <message>
        <source>the runway takes no restriction: its threshold elevation and the approach set its altitude and speed</source>
        <translation>die Piste nimmt keine Beschränkung: Schwellenhöhe und Anflug legen Höhe und Geschwindigkeit fest</translation>
    </message>
    <message>
        <source>the speed %1 kt is out of range (%2 to %3 kt)</source>
        <translation>die Geschwindigkeit %1 kt liegt außerhalb des Bereichs (%2 bis %3 kt)</translation>
    </message>
    <message>
        <source>a route needs a waypoint before the runway</source>
        <translation>eine Route braucht einen Wegpunkt vor der Piste</translation>
    </message>
    <message>
        <source>more than %1 waypoints</source>
        <translation>mehr als %1 Wegpunkte</translation>
    </message>
    <message>
        <source>the threshold elevation %1 ft is out of range (%2 to %3 ft)</source>
        <translation>die Schwellenhöhe %1 ft liegt außerhalb des Bereichs (%2 bis %3 ft)</translation>
    </message>
    <message>
        <source>the threshold crossing height %1 ft is out of range (0 to %2 ft)</source>
        <translation>die Schwellenüberflughöhe %1 ft liegt außerhalb des Bereichs (0 bis %2 ft)</translation>
    </message>
    <message>
        <source>the final path angle %1° is out of range (%2 to %3°)</source>
        <translation>der Endanflugwinkel %1° liegt außerhalb des Bereichs (%2 bis %3°)</translation>
    </message>
    <message>
        <source>the approach speed %1 kt is out of range (%2 to %3 kt)</source>
        <translation>die Anfluggeschwindigkeit %1 kt liegt außerhalb des Bereichs (%2 bis %3 kt)</translation>
    </message>
    <message>
        <source>cruise: </source>
        <translation>Reiseflug: </translation>
    </message>
    <message>
        <source>the cruise altitude is not above the threshold</source>
        <translation>die Reiseflughöhe liegt nicht über der Schwelle</translation>
    </message>
    <message>
        <source>Waypoint %1</source>
        <translation>Wegpunkt %1</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>%1 was changed by another copy of Varelo: its value is used</source>
        <translation>%1 wurde von einem anderen laufenden Varelo geändert: dessen Wert gilt</translation>
    </message>
    <message>
        <source>Settings not kept: </source>
        <translation>Einstellungen nicht gespeichert: </translation>
    </message>
    <message>
        <source>Settings not kept: %1 could not be written (%2)</source>
        <translation>Einstellungen nicht gespeichert: %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>SimulatorAddressDialog</name>
    <message>
        <source>Connect to %1</source>
        <translation>Mit %1 verbinden</translation>
    </message>
    <message>
        <source>Type the address of X-Plane&apos;s computer (127.0.0.1: this one) and its receive port</source>
        <translation>Adresse des X-Plane-Rechners (127.0.0.1: dieser Rechner) und seinen Empfangsport eingeben</translation>
    </message>
    <message>
        <source>Type the address of FlightGear&apos;s computer (127.0.0.1: this one) and its --telnet port</source>
        <translation>Adresse des FlightGear-Rechners (127.0.0.1: dieser Rechner) und seinen --telnet-Port eingeben</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Host problem</source>
        <translation>Problem mit dem Rechner</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Rechner:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
</context>
<context>
    <name>SourceWords</name>
    <message>
        <source>the peer sent more than %1 bytes without a line end</source>
        <translation>die Gegenstelle sandte mehr als %1 Bytes ohne Zeilenende</translation>
    </message>
</context>
<context>
    <name>WatchWords</name>
    <message>
        <source>not linked</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>wartet auf Daten</translation>
    </message>
    <message>
        <source>receiving</source>
        <translation>empfängt</translation>
    </message>
    <message>
        <source>no data for %1 s</source>
        <translation>seit %1 s keine Daten</translation>
    </message>
</context>
<context>
    <name>XPlaneWords</name>
    <message>
        <source>no route to %1</source>
        <translation>kein Weg zu %1</translation>
    </message>
</context>
<context>
    <name>varelo::EntryRow</name>
    <message>
        <source>Descent heading</source>
        <translation>Sinkflugsteuerkurs</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Indicated air speed</source>
        <translation>Angezeigte Fahrt</translation>
    </message>
    <message>
        <source>Start altitude</source>
        <translation>Anfangshöhe</translation>
    </message>
    <message>
        <source>Target altitude</source>
        <translation>Zielhöhe</translation>
    </message>
    <message>
        <source>Desired descent rate</source>
        <translation>Gewünschte Sinkrate</translation>
    </message>
</context>
<context>
    <name>varelo::Failure</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkomma-Division durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkomma-Überlauf</translation>
    </message>
</context>
<context>
    <name>varelo::ValueRange</name>
    <message>
        <source>Descent Mach</source>
        <translation>Sinkflug-Mach</translation>
    </message>
    <message>
        <source>Descent IAS</source>
        <translation>Sinkflug-IAS</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Geschwindigkeitsbegrenzung</translation>
    </message>
    <message>
        <source>Speed limit altitude</source>
        <translation>Höhe der Geschwindigkeitsbegrenzung</translation>
    </message>
    <message>
        <source>ISA deviation</source>
        <translation>ISA-Abweichung</translation>
    </message>
    <message>
        <source>Wind altitude</source>
        <translation>Windhöhe</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Path angle</source>
        <translation>Bahnwinkel</translation>
    </message>
    <message>
        <source>Rate below the limit</source>
        <translation>Sinkrate unter der Begrenzung</translation>
    </message>
</context>
<context>
    <name>varelo::ui</name>
    <message>
        <source>Altitude (ft)</source>
        <translation>Höhe (ft)</translation>
    </message>
    <message>
        <source>Distance to the runway (nm)</source>
        <translation>Entfernung zur Piste (nm)</translation>
    </message>
    <message>
        <source>Top of descent %1</source>
        <translation>Sinkflugbeginn %1</translation>
    </message>
    <message>
        <source>%1 kt</source>
        <translation>%1 kt</translation>
    </message>
</context>
<context>
    <name>varelo::ui::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Date: January 2022</source>
        <translation>Datum: Januar 2022</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>varelo::ui::AppState</name>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1; no route is used until one is set</source>
        <translation>%1; bis eine Route festgelegt ist, wird keine verwendet</translation>
    </message>
    <message>
        <source>The route was not kept in %1: %2</source>
        <translation>Die Route wurde nicht in %1 gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>varelo::ui::CalculatorWindow</name>
    <message>
        <source>Simulator link</source>
        <translation>Simulatorverbindung</translation>
    </message>
    <message>
        <source>&amp;Simulator</source>
        <translation>&amp;Simulator</translation>
    </message>
    <message>
        <source>Connect to &amp;X-Plane...</source>
        <translation>Mit &amp;X-Plane verbinden …</translation>
    </message>
    <message>
        <source>Connect to &amp;FlightGear...</source>
        <translation>Mit &amp;FlightGear verbinden …</translation>
    </message>
    <message>
        <source>&amp;Take Entries</source>
        <translation>&amp;Eingaben übernehmen</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>&amp;Pause at Top of Descent</source>
        <translation>Am Sinkflugbeginn &amp;pausieren</translation>
    </message>
    <message>
        <source>%1 kept as it was: the simulator sent %2, and %3</source>
        <translation>%1 unverändert: der Simulator sandte %2, und %3</translation>
    </message>
    <message>
        <source>Type the %1, then calculate</source>
        <translation>%1 eingeben, dann berechnen</translation>
    </message>
    <message>
        <source>             Is this a Rocket!!</source>
        <translation>             Ist das eine Rakete?!</translation>
    </message>
    <message>
        <source>Not saved: %1 could not be written (%2)</source>
        <translation>Nicht gespeichert: %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>Entries not saved: %1 could not be loaded (%2)</source>
        <translation>Eingaben nicht gespeichert: %1 konnte nicht geladen werden (%2)</translation>
    </message>
    <message>
        <source>(Enter Information Below, Winds Optional Just Enter &apos;0&quot;)</source>
        <translation>(Werte unten eingeben, Wind freiwillig: sonst einfach &apos;0&apos;)</translation>
    </message>
    <message>
        <source>For Simulators Use Only!</source>
        <translation>Nur für Flugsimulatoren!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Set Up</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Alles löschen</translation>
    </message>
    <message>
        <source>Exit &amp;Don&apos;t Save</source>
        <translation>Beenden &amp;ohne Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>S&amp;tay on Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <translation>&amp;Profil</translation>
    </message>
    <message>
        <source>&amp;Exit Don&apos;t Save</source>
        <translation>Beenden &amp;ohne Speichern</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>No Labels go to File-&gt;Setup</source>
        <translation>Keine Beschriftungen: Datei-&gt;Einrichten</translation>
    </message>
    <message>
        <source>Save to Disk</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>varelo::ui::CaptionSetupWindow</name>
    <message>
        <source>Click This Button to Create Labels</source>
        <translation>Beschriftungen hier anlegen</translation>
    </message>
    <message>
        <source>Then Click this Button</source>
        <translation>Dann hier klicken</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> Einrichtung</translation>
    </message>
    <message>
        <source> Setup  </source>
        <translation> Einrichtung  </translation>
    </message>
    <message>
        <source>Labels Have Been Created You Must Restart Varelo to apply changes</source>
        <translation>Beschriftungen angelegt: Varelo neu starten, damit sie gelten</translation>
    </message>
    <message>
        <source>Errors-&gt;</source>
        <translation>Fehler-&gt;</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Could Not Write Labels: %1</source>
        <translation>Beschriftungen konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The calculator shows only the first %1 characters: %2</source>
        <translation>Der Rechner zeigt nur die ersten %1 Zeichen: %2</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 von %2 Zeichen</translation>
    </message>
    <message>
        <source>Captions not written: %1</source>
        <translation>Beschriftungen nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Captions not all written: %1 could not be written (%2)</source>
        <translation>Nicht alle Beschriftungen geschrieben: %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>varelo::ui::DescentPlannerWindow</name>
    <message>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>calculator&apos;s</source>
        <translation>wie im Rechner</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Descent Profile</source>
        <translation>Sinkflugprofil</translation>
    </message>
    <message>
        <source>No plan</source>
        <translation>Kein Plan</translation>
    </message>
    <message>
        <source>Top of descent</source>
        <translation>Sinkflugbeginn</translation>
    </message>
    <message>
        <source>Basis of the plan</source>
        <translation>Grundlagen des Plans</translation>
    </message>
    <message>
        <source>Descent profile picture</source>
        <translation>Bild des Sinkflugprofils</translation>
    </message>
    <message>
        <source>Descent card</source>
        <translation>Sinkflugkarte</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Was wäre, wenn</translation>
    </message>
    <message>
        <source>Late descent</source>
        <translation>Später Sinkflug</translation>
    </message>
    <message>
        <source>Distance to the fix now:</source>
        <translation>Entfernung zum Fix jetzt:</translation>
    </message>
    <message>
        <source>Distance to the fix now</source>
        <translation>Entfernung zum Fix jetzt</translation>
    </message>
    <message>
        <source>Altitude now:</source>
        <translation>Höhe jetzt:</translation>
    </message>
    <message>
        <source>Altitude now</source>
        <translation>Höhe jetzt</translation>
    </message>
    <message>
        <source>Late-descent answer</source>
        <translation>Antwort zum späten Sinkflug</translation>
    </message>
    <message>
        <source>nm</source>
        <translation>nm</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>Copy, save and print</source>
        <translation>Kopieren, speichern und drucken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Bild &amp;speichern …</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Settings note</source>
        <translation>Hinweis zu den Einstellungen</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Sinkflug</translation>
    </message>
    <message>
        <source>as flown (schedule)</source>
        <translation>wie geflogen (Geschwindigkeitsprofil)</translation>
    </message>
    <message>
        <source>as the calculator (constant)</source>
        <translation>wie im Rechner (konstant)</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>the rate</source>
        <translation>der Sinkrate</translation>
    </message>
    <message>
        <source>the path angle</source>
        <translation>dem Bahnwinkel</translation>
    </message>
    <message>
        <source>Plan by:</source>
        <translation>Planen nach:</translation>
    </message>
    <message>
        <source>Speeds and winds</source>
        <translation>Geschwindigkeiten und Wind</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>Problem: %1</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Winds aloft (empty: the calculator&apos;s wind)</source>
        <translation>Höhenwinde (leer: der Wind aus dem Rechner)</translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <translation>Höhe (ft)</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>Aus (%1)</translation>
    </message>
    <message>
        <source>Speed (kt)</source>
        <translation>Geschwindigkeit (kt)</translation>
    </message>
    <message>
        <source>Wind %1 %2</source>
        <translation>Wind %1 %2</translation>
    </message>
    <message>
        <source>Winds aloft problem</source>
        <translation>Problem mit den Höhenwinden</translation>
    </message>
    <message>
        <source>altitude, direction and speed are all needed</source>
        <translation>Höhe, Richtung und Geschwindigkeit werden alle gebraucht</translation>
    </message>
    <message>
        <source>Wind %1: %2</source>
        <translation>Wind %1: %2</translation>
    </message>
    <message>
        <source>Distance to the fix: %1</source>
        <translation>Entfernung zum Fix: %1</translation>
    </message>
    <message>
        <source>Altitude now: %1</source>
        <translation>Höhe jetzt: %1</translation>
    </message>
    <message>
        <source>The card and the what-ifs are on the clipboard.</source>
        <translation>Karte und Was-wäre-wenn stehen in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Picture saved to %1.</source>
        <translation>Bild gespeichert in %1.</translation>
    </message>
    <message>
        <source>The picture was not saved to %1: %2</source>
        <translation>Das Bild wurde nicht in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>Printed to %1.</source>
        <translation>Gedruckt auf %1.</translation>
    </message>
    <message>
        <source>Printing to %1 failed.</source>
        <translation>Drucken auf %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Missed restrictions</source>
        <translation>Verfehlte Beschränkungen</translation>
    </message>
    <message>
        <source>Route profile picture</source>
        <translation>Bild des Routenprofils</translation>
    </message>
    <message>
        <source>Card and route</source>
        <translation>Karte und Route</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>No plan along the route: %1</source>
        <translation>Kein Plan entlang der Route: %1</translation>
    </message>
    <message>
        <source>The route&apos;s plan and its card are on the clipboard.</source>
        <translation>Plan und Karte der Route stehen in der Zwischenablage.</translation>
    </message>
</context>
<context>
    <name>varelo::ui::EntryWarningWindow</name>
    <message>
        <source>Check Your Entry, Somethings Wrong!!</source>
        <translation>Eingabe prüfen, da stimmt etwas nicht!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Oop&apos;s</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>varelo::ui::HeadingCaptionDialog</name>
    <message>
        <source>Lable Change </source>
        <translation>Beschriftung ändern </translation>
    </message>
    <message>
        <source>Label Changes</source>
        <translation>Beschriftung ändern</translation>
    </message>
    <message>
        <source>Label Name to Change:</source>
        <translation>Zu ändernde Beschriftung:</translation>
    </message>
    <message>
        <source>Change this Label:</source>
        <translation>Zu ändern:</translation>
    </message>
    <message>
        <source>Enter New Label Text Here:</source>
        <translation>Neuen Text hier eingeben:</translation>
    </message>
</context>
<context>
    <name>varelo::ui::LiveDescentStrip</name>
    <message>
        <source>Live descent</source>
        <translation>Sinkflug live</translation>
    </message>
    <message>
        <source>Distance to the fix from:</source>
        <translation>Entfernung zum Fix aus:</translation>
    </message>
    <message>
        <source>Distance to the fix from</source>
        <translation>Entfernung zum Fix aus</translation>
    </message>
    <message>
        <source>the GPS&apos;s active waypoint</source>
        <translation>dem aktiven GPS-Wegpunkt</translation>
    </message>
    <message>
        <source>the late-descent distance typed</source>
        <translation>der Eingabe unter Später Sinkflug</translation>
    </message>
    <message>
        <source>Simulator link</source>
        <translation>Simulatorverbindung</translation>
    </message>
    <message>
        <source>The simulator&apos;s altitude is not taken: %1</source>
        <translation>Die Höhe des Simulators wird nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Waiting for the simulator</source>
        <translation>Warte auf den Simulator</translation>
    </message>
    <message>
        <source>Type the distance to the fix below</source>
        <translation>Entfernung zum Fix unten eingeben</translation>
    </message>
    <message>
        <source>The simulator&apos;s GPS distance is not taken: %1</source>
        <translation>Die GPS-Entfernung des Simulators wird nicht übernommen: %1</translation>
    </message>
    <message>
        <source>No GPS waypoint: set a direct-to in the simulator&apos;s GPS, or type the distance to the fix below and take it from there</source>
        <translation>Kein GPS-Wegpunkt: im GPS des Simulators ein Direct-To setzen oder die Entfernung zum Fix unten eingeben und diese verwenden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Simulator paused at the top of descent</source>
        <translation>Simulator am Sinkflugbeginn angehalten</translation>
    </message>
    <message>
        <source>Simulator paused</source>
        <translation>Simulator angehalten</translation>
    </message>
    <message>
        <source>Pausing the simulator at the top of descent</source>
        <translation>Simulator wird am Sinkflugbeginn angehalten</translation>
    </message>
    <message>
        <source>No data from the simulator: %1</source>
        <translation>Keine Daten vom Simulator: %1</translation>
    </message>
    <message>
        <source>No data from the simulator for %1 s: %2</source>
        <translation>Seit %1 s keine Daten vom Simulator: %2</translation>
    </message>
    <message>
        <source>No data from the simulator for %1 s</source>
        <translation>Seit %1 s keine Daten vom Simulator</translation>
    </message>
    <message>
        <source>Not on the route: the simulator gives no position, and no distance to the runway is typed below</source>
        <translation>Nicht auf der Route: der Simulator liefert keine Position, und unten ist keine Entfernung zur Piste eingegeben</translation>
    </message>
</context>
<context>
    <name>varelo::ui::Module</name>
    <message>
        <source>The simulator link could not be made: %1</source>
        <translation>Die Simulatorverbindung konnte nicht hergestellt werden: %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Varelo</source>
        <translation>%1 gehört zu einer anderen Version von Varelo</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Drucken ist nicht verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>varelo::ui::ProfileDrawing</name>
    <message>
        <source>Altitude (ft)</source>
        <translation>Höhe (ft)</translation>
    </message>
    <message>
        <source>Distance to the fix (nm)</source>
        <translation>Entfernung zum Fix (nm)</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Your descent</source>
        <translation>Ihr Sinkflug</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>3%1 path</source>
        <translation>3%1-Pfad</translation>
    </message>
    <message>
        <source>Target altitude</source>
        <translation>Zielhöhe</translation>
    </message>
    <message>
        <source>Top of descent %1</source>
        <translation>Sinkflugbeginn %1</translation>
    </message>
    <message>
        <source>TOD %1</source>
        <translation>TOD %1</translation>
    </message>
    <message>
        <source>3%1 %2</source>
        <translation>3%1 %2</translation>
    </message>
    <message>
        <source>Calculator %1</source>
        <translation>Rechner %1</translation>
    </message>
    <message>
        <source>Target %1 ft</source>
        <translation>Ziel %1 ft</translation>
    </message>
    <message>
        <source>%1 kt below %2 ft</source>
        <translation>%1 kt unter %2 ft</translation>
    </message>
    <message>
        <source>%1, after a slow-down of %2 nm</source>
        <translation>%1, nach %2 nm Verzögerung</translation>
    </message>
    <message>
        <source>Late descent: %1</source>
        <translation>Später Sinkflug: %1</translation>
    </message>
    <message>
        <source>Descent Profile</source>
        <translation>Sinkflugprofil</translation>
    </message>
    <message>
        <source>Descent card</source>
        <translation>Sinkflugkarte</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Was wäre, wenn</translation>
    </message>
</context>
<context>
    <name>varelo::ui::RouteEditor</name>
    <message>
        <source>larger than %1 bytes: no flight plan</source>
        <translation>größer als %1 Bytes: kein Flugplan</translation>
    </message>
    <message>
        <source>Route waypoints</source>
        <translation>Wegpunkte der Route</translation>
    </message>
    <message>
        <source>Waypoint</source>
        <translation>Wegpunkt</translation>
    </message>
    <message>
        <source>To next (nm)</source>
        <translation>Zum nächsten (nm)</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Altitude restriction</source>
        <translation>Höhenbeschränkung</translation>
    </message>
    <message>
        <source>Speed at or below (kt)</source>
        <translation>Geschwindigkeit höchstens (kt)</translation>
    </message>
    <message>
        <source>One row per waypoint, the runway last (its designator, 26L, or the airport). Type a distance to the next waypoint or positions in decimal degrees, north and east positive; a restriction as &quot;at 5000&quot;, &quot;at or above FL100&quot;, &quot;at or below FL240&quot; or &quot;between 7000 and FL190&quot;.</source>
        <translation>Eine Zeile pro Wegpunkt, die Piste zuletzt (ihre Bezeichnung, 26L, oder der Flugplatz). Die Entfernung zum nächsten Wegpunkt oder Positionen in Dezimalgrad eingeben, Nord und Ost positiv; eine Beschränkung als &quot;at 5000&quot;, &quot;at or above FL100&quot;, &quot;at or below FL240&quot; oder &quot;between 7000 and FL190&quot;.</translation>
    </message>
    <message>
        <source>Route problem</source>
        <translation>Problem mit der Route</translation>
    </message>
    <message>
        <source>Route note</source>
        <translation>Hinweis zur Route</translation>
    </message>
    <message>
        <source>the simulator</source>
        <translation>dem Simulator</translation>
    </message>
    <message>
        <source>Cruise altitude</source>
        <translation>Reiseflughöhe</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>Runway elevation</source>
        <translation>Schwellenhöhe</translation>
    </message>
    <message>
        <source>Crossing height</source>
        <translation>Schwellenüberflughöhe</translation>
    </message>
    <message>
        <source>Final path angle</source>
        <translation>Endanflugwinkel</translation>
    </message>
    <message>
        <source>Approach speed</source>
        <translation>Anfluggeschwindigkeit</translation>
    </message>
    <message>
        <source>kt</source>
        <translation>kt</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Add Waypoint</source>
        <translation>Wegpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Remove Waypoint</source>
        <translation>Wegpunkt entfernen</translation>
    </message>
    <message>
        <source>Open Flight Plan...</source>
        <translation>Flugplan öffnen …</translation>
    </message>
    <message>
        <source>From Simulator</source>
        <translation>Aus dem Simulator</translation>
    </message>
    <message>
        <source>Clear Route</source>
        <translation>Route löschen</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the waypoint&apos;s name is missing</source>
        <translation>der Name des Wegpunkts fehlt</translation>
    </message>
    <message>
        <source>a name holds no spaces</source>
        <translation>ein Name enthält keine Leerzeichen</translation>
    </message>
    <message>
        <source>To next</source>
        <translation>Zum nächsten</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>a position needs both the latitude and the longitude</source>
        <translation>eine Position braucht Breite und Länge</translation>
    </message>
    <message>
        <source>Row %1 (%2): the runway, the last row, takes no distance, restriction or speed: its elevation and the approach are set above</source>
        <translation>Zeile %1 (%2): die Piste, die letzte Zeile, nimmt keine Entfernung, Beschränkung oder Geschwindigkeit: ihre Höhe und der Anflug werden oben eingestellt</translation>
    </message>
    <message>
        <source>Cruise altitude: type where the descent starts</source>
        <translation>Reiseflughöhe: eingeben, wo der Sinkflug beginnt</translation>
    </message>
    <message>
        <source>Cruise altitude: %1</source>
        <translation>Reiseflughöhe: %1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>No route taken from %1: %2</source>
        <translation>Keine Route aus %1 übernommen: %2</translation>
    </message>
    <message>
        <source>Route of %1 waypoints taken from %2.</source>
        <translation>Route mit %1 Wegpunkten aus %2 übernommen.</translation>
    </message>
    <message>
        <source>Open Flight Plan</source>
        <translation>Flugplan öffnen</translation>
    </message>
    <message>
        <source>Flight plans (*.fms *.xml);;X-Plane flight plans (*.fms);;SimBrief OFP (*.xml);;All files (*)</source>
        <translation>Flugpläne (*.fms *.xml);;X-Plane-Flugpläne (*.fms);;SimBrief-OFP (*.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No route: the plan is to one fix.</source>
        <translation>Keine Route: der Plan führt zu einem einzigen Fix.</translation>
    </message>
</context>
<context>
    <name>varelo::ui::SaveReportWindow</name>
    <message>
        <source>Save to Disk</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save TOD Calculations to Disk  </source>
        <translation>TOD-Berechnungen speichern  </translation>
    </message>
    <message>
        <source>Enter Title For TOD Waypoints-&gt; </source>
        <translation>Titel für die TOD-Wegpunkte-&gt; </translation>
    </message>
    <message>
        <source>( Title is Optional ~ But if you are making more than One TOD Calculation it would help to have a Title for each)</source>
        <translation>( Titel ist freiwillig ~ bei mehreren TOD-Berechnungen hilft aber ein Titel für jede)</translation>
    </message>
    <message>
        <source>Calculations Have Been Saved to the TOD_Report.txt File</source>
        <translation>Berechnungen wurden in der Datei TOD_Report.txt gespeichert</translation>
    </message>
    <message>
        <source>Create/Overwrite TOD File</source>
        <translation>TOD-Datei anlegen/überschreiben</translation>
    </message>
    <message>
        <source>Add to Existing TOD File</source>
        <translation>An vorhandene TOD-Datei anhängen</translation>
    </message>
    <message>
        <source>Return to Varelo</source>
        <translation>Zurück zu Varelo</translation>
    </message>
    <message>
        <source>Open TOD File in Notepad to View/Print</source>
        <translation>TOD-Datei im Editor öffnen (ansehen/drucken)</translation>
    </message>
    <message>
        <source>Latest Entries Written to Disk</source>
        <translation>Zuletzt gespeicherte Eingaben</translation>
    </message>
    <message>
        <source>Calculations:</source>
        <translation>Berechnungen:</translation>
    </message>
    <message>
        <source>Errors -&gt;</source>
        <translation>Fehler -&gt;</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Latest Entries Made:</source>
        <translation>Zuletzt gemachte Eingaben:</translation>
    </message>
    <message>
        <source>Could Not Open TOD File</source>
        <translation>TOD-Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>no program to open it could be started; open it by hand</source>
        <translation>es ließ sich kein Programm zum Öffnen starten; bitte von Hand öffnen</translation>
    </message>
    <message>
        <source>%1; open it by hand</source>
        <translation>%1; bitte von Hand öffnen</translation>
    </message>
</context>
<context>
    <name>varelo::ui::SimulatorLink</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>die Zeile ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>No simulator linked: %1 cannot be used (%2)</source>
        <translation>Kein Simulator verbunden: %1 ist nicht verwendbar (%2)</translation>
    </message>
    <message>
        <source>No simulator linked</source>
        <translation>Kein Simulator verbunden</translation>
    </message>
    <message>
        <source>%1: receiving</source>
        <translation>%1: empfängt</translation>
    </message>
    <message>
        <source>%1: receiving, the simulator is paused</source>
        <translation>%1: empfängt, der Simulator ist angehalten</translation>
    </message>
    <message>
        <source>. The altitude is the true altitude: this aircraft has no altimeter</source>
        <translation>. Die Höhe ist die wahre Höhe: dieses Flugzeug hat keinen Höhenmesser</translation>
    </message>
    <message>
        <source>%1: waiting for data</source>
        <translation>%1: wartet auf Daten</translation>
    </message>
    <message>
        <source>%1: no data for %2 s. %3</source>
        <translation>%1: seit %2 s keine Daten. %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>%1: %2; no data for %3 s. %4</source>
        <translation>%1: %2; seit %3 s keine Daten. %4</translation>
    </message>
    <message>
        <source>%1: not linked</source>
        <translation>%1: nicht verbunden</translation>
    </message>
    <message>
        <source>Is X-Plane running, and is %1 the port it receives on (X-Plane&apos;s Settings &gt; Network, &quot;Port we receive on&quot;)? With X-Plane on another computer, its firewall must let in UDP port %1, and this computer&apos;s must let in X-Plane&apos;s replies, which come from another of its ports (49001 unless changed).</source>
        <translation>Läuft X-Plane, und ist %1 sein Empfangsport (in X-Plane unter Settings &gt; Network, &quot;Port we receive on&quot;)? Läuft X-Plane auf einem anderen Rechner, muss dessen Firewall UDP-Port %1 durchlassen und die Firewall dieses Rechners die Antworten von X-Plane, die von einem anderen seiner Ports kommen (49001, wenn nicht geändert).</translation>
    </message>
    <message>
        <source>Is FlightGear running with its property server? Start it with --telnet=socket,bi,20,localhost,%1,tcp</source>
        <translation>Läuft FlightGear mit seinem Property-Server? FlightGear mit --telnet=socket,bi,20,localhost,%1,tcp starten</translation>
    </message>
    <message>
        <source>Is FlightGear running with its property server? Start it with --telnet=%1, and let TCP port %1 in through that computer&apos;s firewall</source>
        <translation>Läuft FlightGear mit seinem Property-Server? FlightGear mit --telnet=%1 starten und TCP-Port %1 durch die Firewall jenes Rechners lassen</translation>
    </message>
    <message>
        <source>The simulator link could not be kept: %1 could not be written (%2)</source>
        <translation>Die Simulatorverbindung konnte nicht gespeichert werden: %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>no simulator is linked</source>
        <translation>kein Simulator ist verbunden</translation>
    </message>
    <message>
        <source>%1 is not connected yet</source>
        <translation>%1 ist noch nicht verbunden</translation>
    </message>
    <message>
        <source>%1 gives no flight plan over its link: open its flight plan file (.fms) instead</source>
        <translation>%1 liefert über seine Verbindung keinen Flugplan: stattdessen seine Flugplandatei (.fms) öffnen</translation>
    </message>
</context>
<context>
    <name>varelo::ui::TextWindow</name>
    <message>
        <source>Descent Profile

The planner shows how the descent the calculator works out is flown: where it starts, where to be on the way down, what is left to do when you start late, and what changes when the wind, the rate or the speed do. Profile on the calculator&apos;s menu bar, or F9, opens it for the calculator&apos;s entries; each Calculate updates it. All distances are in nm before the fix.

READING THE PLAN
The headline: the top of descent, as a distance before the fix, and the time from there to the fix (minutes:seconds); in brackets what the other model gives. A descent steeper than an airliner can fly is flagged in the headline, in words (&quot;Not flyable: ...&quot;) and in red.

Under it, what the plan rests on: the rule it is flown by (the rate, the two rates, or the path angle with the rates it gives at the top and at the fix), the speeds (the Mach and the IAS with the crossover altitude, where the IAS takes over from the Mach; the limit speed below its altitude, and the level slow-down to it), the ISA deviation, the ground and true air speeds at the top, the mean flight-path angle, where a 3-degree path would start down, the 3-to-1 figure (3 nm for every 1000 ft) and the winds used.

The picture: your descent from the top of descent (the red dot) to the fix, bent where the ground speed changes, the slow-down at the limit altitude in orange, a mark at each checkpoint, the target altitude, and for comparison the calculator&apos;s straight path and a 3-degree path, each labelled with where it starts down.

The descent card: where to be every 1000 ft on the way down (every 2000 or 5000 ft for a long descent): the distance to the fix, the time to go, the true air speed, the ground speed and the rate flown there (&quot;level&quot; through the slow-down). The slow-down&apos;s start and end have rows of their own.

What if: the top of descent again with 10 kt more head wind or tail wind, a rate 200 fpm lower or higher (on a path angle, 0.5 degrees), and a descent speed 10 kt lower or higher; the change is the difference of the figures shown. A change that moves nothing is left out.

Late descent: type how far the fix is now and, past the top of descent, your altitude now (empty: the start altitude). The answer is what rejoins the plan from there. Within 100 ft of the planned path you are on it: fly the plan&apos;s rate. Below it: hold your altitude until the path comes down to you (&quot;Level off: path in 4.2 nm&quot;). Above it: the one constant rate that meets the path where the slow-down begins, when that rate can be flown, or else the target at the fix, with its angle and where it meets the path. An answer steeper than the plan is in red; one beyond what can be flown says &quot;not flyable: start down now / ask for a longer track&quot;.

The live line: with a simulator linked (the calculator&apos;s Simulator menu), the line at the top follows the aircraft, its distance to the fix taken from the GPS&apos;s active waypoint or counted down from the distance typed under Late descent. Before the top of descent it counts down to it (&quot;Top of descent in 4.6 nm (1:48)&quot;); on the path it gives the plan&apos;s rate; above or below it, the same answer as Late descent (&quot;517 ft above the path: 2060 fpm, path in 66.4 nm&quot;, &quot;990 ft below the path. Level off: path in 4.2 nm&quot;). A bell rings as the top of descent is passed.

Copy puts the card and the what-ifs on the clipboard; Save Picture... writes the picture as a PNG file; Print... puts the plan on one page (or into a PDF file).

SETTINGS
A setting is taken when you leave its field (Tab, or a click elsewhere) or press Enter, and only when it is valid. A value that cannot be taken is marked in red and the reason stands under it; the plan and the setting&apos;s file stay as they were, and every other setting is still taken. An empty field means what its grey text says. Each setting is kept in a file of its own (PlanSpeed.txt and the like) for the next start.

Descent
Model: &quot;as flown (schedule)&quot; flies the speed schedule through the atmosphere and the winds aloft; &quot;as the calculator (constant)&quot; keeps the ground speed of the start altitude all the way down at the desired rate, exactly as the calculator does, so its figures are the calculator&apos;s.
Plan by the rate: the calculator&apos;s Desired Descent Rate all the way down.
Rate below the limit (100 to 10000 fpm): with the rate, a second rate below the speed limit&apos;s altitude, for an idle descent, which comes down slower at the lower speed (a 737 at idle: about 2100 fpm at 280 kt, 1700 fpm at 250 kt). Empty: the same rate all the way.
Plan by the path angle: a constant angle over the ground, 3.0 degrees unless set (1 to 10). Its rate follows the ground speed: about 5.3 times the ground speed in kt on 3 degrees.

Speeds and winds
Descent Mach (0.1 to 0.99): flown from the top until it gives the descent IAS. Empty: no Mach, the IAS from the top.
Descent IAS (40 to 450 kt): empty is the calculator&apos;s Indicated Air Speed.
Speed limit (100 to 450 kt) and Speed limit altitude (0 to 60000 ft): the speed below that altitude; 250 kt below 10000 ft unless set.
ISA deviation (-50 to 50 degrees C): how much warmer or colder than the standard atmosphere the air is.
Winds aloft: up to five levels, each an altitude (ft), the direction the wind blows from and its speed (kt). Empty: the calculator&apos;s wind at every altitude. Two levels at one altitude are refused as duplicates.

THE MODEL
- The standard atmosphere (ISA), moved by the ISA deviation: the temperature, the pressure and the speed of sound at each altitude.
- The IAS, taken as the calibrated air speed, and the Mach turned into true air speed by the formulas of compressible flow in that atmosphere.
- The winds by components: between two levels the wind&apos;s north and east components are interpolated, beyond the highest and the lowest level that level&apos;s wind holds; the ground speed comes from the wind triangle along the descent heading.
- The level slow-down at the limit altitude: 1 nm for every 10 kt lost, from the speed the aircraft has there (where the Mach still governs at the limit altitude, the lower IAS that Mach gives).
- The distance is added up over every foot lost: the ground speed over the rule&apos;s rate there.
- Flyable, one rule for the plan and every answer: at most 5.0 degrees through the air (the rate against the true air speed) and never more than 6000 fpm. The Boeing 737&apos;s descent planning figures give idle rates of 2100, 1700 and 1400 fpm and speedbrake rates of 3000, 2400 and 1900 fpm at M.74-280, 250 and 210 kt: 3.1 to 3.7 degrees through the air at idle, 4.5 to 5.0 with the speedbrakes out; steeper needs more drag than a clean airliner has, and beyond 6000 fpm is an emergency descent, never one to plan.

For Simulators Use Only!
</source>
        <translation>Sinkflugprofil

Der Planer zeigt, wie der Sinkflug, den der Rechner ermittelt, geflogen wird: wo er beginnt, wo Sie auf dem Weg nach unten sein sollten, was zu tun bleibt, wenn Sie zu spät beginnen, und was sich ändert, wenn Wind, Sinkrate oder Geschwindigkeit sich ändern. Profil in der Menüleiste des Rechners, oder F9, öffnet ihn für die Eingaben des Rechners; jedes Calculate aktualisiert ihn. Alle Entfernungen sind in nm vor dem Fix angegeben.

DEN PLAN LESEN
Die Kopfzeile: der Sinkflugbeginn als Entfernung vor dem Fix und die Zeit von dort bis zum Fix (Minuten:Sekunden); in Klammern, was das andere Modell ergibt. Ein Sinkflug, steiler als ein Verkehrsflugzeug fliegen kann, wird in der Kopfzeile in Worten (&quot;Nicht fliegbar: ...&quot;) und rot gekennzeichnet.

Darunter, worauf der Plan beruht: die Regel, nach der er geflogen wird (die Sinkrate, die zwei Sinkraten oder der Bahnwinkel mit den Sinkraten, die er am Sinkflugbeginn und am Fix ergibt), die Geschwindigkeiten (Mach und IAS mit der Crossover-Höhe, ab der die IAS die Machzahl ablöst; die Begrenzungsgeschwindigkeit unterhalb ihrer Höhe und die Verzögerung im Horizontalflug darauf), die ISA-Abweichung, Geschwindigkeit über Grund und wahre Fahrt am Sinkflugbeginn, der mittlere Bahnwinkel, wo ein 3-Grad-Pfad beginnen würde, die 3-zu-1-Regel (3 nm je 1000 ft) und die verwendeten Winde.

Das Bild: Ihr Sinkflug vom Sinkflugbeginn (der rote Punkt) bis zum Fix, geknickt, wo sich die Geschwindigkeit über Grund ändert, die Verzögerung in der Begrenzungshöhe in Orange, eine Marke an jedem Kontrollpunkt, die Zielhöhe und zum Vergleich der gerade Pfad des Rechners und ein 3-Grad-Pfad, jeweils beschriftet mit ihrem Sinkflugbeginn.

Die Sinkflugkarte: wo Sie auf dem Weg nach unten alle 1000 ft sein sollten (bei einem langen Sinkflug alle 2000 oder 5000 ft): die Entfernung zum Fix, die Restzeit, die wahre Fahrt, die Geschwindigkeit über Grund und die dort geflogene Sinkrate (&quot;Horizontalflug&quot; während der Verzögerung). Beginn und Ende der Verzögerung haben eigene Zeilen.

Was wäre, wenn: der Sinkflugbeginn noch einmal mit 10 kt mehr Gegenwind oder Rückenwind, einer um 200 fpm kleineren oder größeren Sinkrate (bei einem Bahnwinkel 0,5 Grad) und einer um 10 kt kleineren oder größeren Sinkfluggeschwindigkeit; die Änderung ist der Unterschied der angezeigten Werte. Eine Änderung, die nichts verschiebt, entfällt.

Später Sinkflug: geben Sie ein, wie weit der Fix jetzt entfernt ist, und, nach dem Sinkflugbeginn, Ihre jetzige Höhe (leer: die Anfangshöhe). Die Antwort ist, was Sie von dort zurück auf den Plan bringt. Innerhalb von 100 ft um den geplanten Pfad sind Sie auf ihm: fliegen Sie die Sinkrate des Plans. Darunter: halten Sie Ihre Höhe, bis der Pfad zu Ihnen herunterkommt (&quot;Höhe halten: Pfad in 4,2 nm&quot;). Darüber: die eine konstante Sinkrate, die den Pfad dort trifft, wo die Verzögerung beginnt, wenn sich diese Sinkrate fliegen lässt, sonst das Ziel am Fix, mit ihrem Winkel und wo sie den Pfad trifft. Eine Antwort, steiler als der Plan, steht in Rot; eine, die nicht zu fliegen ist, lautet &quot;nicht fliegbar: jetzt sinken / längere Strecke anfordern&quot;.

Die Live-Zeile: mit einem verbundenen Simulator (Menü Simulator des Rechners) folgt die Zeile oben dem Flugzeug; die Entfernung zum Fix kommt vom aktiven GPS-Wegpunkt oder wird von der unter Später Sinkflug eingegebenen Entfernung heruntergezählt. Vor dem Sinkflugbeginn zählt sie bis zu ihm herunter (&quot;Sinkflugbeginn in 4,6 nm (1:48)&quot;); auf dem Pfad nennt sie die Sinkrate des Plans; darüber oder darunter dieselbe Antwort wie Später Sinkflug (&quot;517 ft über dem Pfad: 2060 fpm, Pfad in 66,4 nm&quot;, &quot;990 ft unter dem Pfad. Höhe halten: Pfad in 4,2 nm&quot;). Beim Überfliegen des Sinkflugbeginns ertönt ein Signal.

Kopieren legt die Karte und das Was-wäre-wenn in die Zwischenablage; Bild speichern … schreibt das Bild als PNG-Datei; Drucken … bringt den Plan auf eine Seite (oder in eine PDF-Datei).

EINSTELLUNGEN
Eine Einstellung wird übernommen, wenn Sie ihr Feld verlassen (Tab oder ein Klick woanders hin) oder Enter drücken, und nur, wenn sie gültig ist. Ein Wert, der sich nicht übernehmen lässt, wird rot markiert, und der Grund steht darunter; der Plan und die Datei der Einstellung bleiben, wie sie waren, und alle anderen Einstellungen werden trotzdem übernommen. Ein leeres Feld bedeutet, was sein grauer Text sagt. Jede Einstellung wird für den nächsten Start in einer eigenen Datei gespeichert (PlanSpeed.txt und ähnliche).

Sinkflug
Modell: &quot;wie geflogen (Geschwindigkeitsprofil)&quot; fliegt das Geschwindigkeitsprofil durch die Atmosphäre und die Höhenwinde; &quot;wie im Rechner (konstant)&quot; behält die Geschwindigkeit über Grund der Anfangshöhe bei der gewünschten Sinkrate bis ganz nach unten bei, genau wie der Rechner, so dass seine Werte die des Rechners sind.
Planen nach der Sinkrate: die gewünschte Sinkrate des Rechners bis ganz nach unten.
Sinkrate unter der Begrenzung (100 bis 10000 fpm): zusätzlich zur Sinkrate eine zweite Sinkrate unterhalb der Höhe der Geschwindigkeitsbegrenzung, für einen Sinkflug im Leerlauf, der bei der niedrigeren Geschwindigkeit langsamer sinkt (eine 737 im Leerlauf: etwa 2100 fpm bei 280 kt, 1700 fpm bei 250 kt). Leer: überall dieselbe Sinkrate.
Planen nach dem Bahnwinkel: ein konstanter Winkel über Grund, 3,0 Grad, wenn nicht anders eingestellt (1 bis 10). Seine Sinkrate folgt der Geschwindigkeit über Grund: bei 3 Grad etwa das 5,3-Fache der Geschwindigkeit über Grund in kt.

Geschwindigkeiten und Wind
Sinkflug-Mach (0,1 bis 0,99): vom Sinkflugbeginn an geflogen, bis sie die Sinkflug-IAS ergibt. Leer: keine Machzahl, die IAS vom Sinkflugbeginn an.
Sinkflug-IAS (40 bis 450 kt): leer ist die angezeigte Fahrt des Rechners.
Geschwindigkeitsbegrenzung (100 bis 450 kt) und Höhe der Geschwindigkeitsbegrenzung (0 bis 60000 ft): die Geschwindigkeit unterhalb dieser Höhe; 250 kt unter 10000 ft, wenn nicht anders eingestellt.
ISA-Abweichung (-50 bis 50 Grad C): wie viel wärmer oder kälter die Luft als die Standardatmosphäre ist.
Höhenwinde: bis zu fünf Höhen, jede mit einer Höhe (ft), der Richtung, aus der der Wind weht, und seiner Geschwindigkeit (kt). Leer: der Wind des Rechners in allen Höhen. Zwei Winde in derselben Höhe werden als doppelt abgelehnt.

DAS MODELL
- Die Standardatmosphäre (ISA), verschoben um die ISA-Abweichung: Temperatur, Luftdruck und Schallgeschwindigkeit in jeder Höhe.
- Die IAS, als kalibrierte Fahrt genommen, und die Machzahl werden mit den Formeln der kompressiblen Strömung in dieser Atmosphäre in wahre Fahrt umgerechnet.
- Die Winde nach Komponenten: zwischen zwei Höhen werden die Nord- und Ostkomponente des Windes interpoliert, oberhalb der höchsten und unterhalb der niedrigsten Höhe gilt deren Wind; die Geschwindigkeit über Grund ergibt sich aus dem Winddreieck entlang des Sinkflugsteuerkurses.
- Die Verzögerung im Horizontalflug in der Begrenzungshöhe: 1 nm je 10 kt Geschwindigkeitsabbau, von der Geschwindigkeit, die das Flugzeug dort hat (wo die Machzahl in der Begrenzungshöhe noch gilt, die niedrigere IAS, die diese Machzahl ergibt).
- Die Entfernung wird über jeden verlorenen Fuß aufsummiert: die Geschwindigkeit über Grund geteilt durch die dort geltende Sinkrate.
- Fliegbar, eine Regel für den Plan und jede Antwort: höchstens 5,0 Grad durch die Luft (die Sinkrate gegen die wahre Fahrt) und nie mehr als 6000 fpm. Die Sinkflugplanungswerte der Boeing 737 nennen Leerlauf-Sinkraten von 2100, 1700 und 1400 fpm und Sinkraten mit Speedbrakes von 3000, 2400 und 1900 fpm bei M.74-280, 250 und 210 kt: 3,1 bis 3,7 Grad durch die Luft im Leerlauf, 4,5 bis 5,0 mit ausgefahrenen Speedbrakes; steiler verlangt mehr Widerstand, als ein Verkehrsflugzeug in Reiseflugkonfiguration hat, und mehr als 6000 fpm ist ein Notabstieg, nie einer zum Planen.

Nur für Flugsimulatoren!
</translation>
    </message>
    <message>
        <source>

Varelo helps you work out when to start the descent to a new altitude.

How to use:
Type each entry and press Enter to move on to the next field:
  1. Descent Heading: the heading you will fly during the descent.
  2. Wind Direction and Wind Speed: the wind where you descend, or 0 in both if you do not want winds.
  3. Indicated Air Speed: your indicated air speed (IAS) in the descent.
  4. Varelo Altitude: the altitude at which the descent starts.
  5. Target Altitude: the altitude you want to reach at the fix.
  6. Desired Descent Rate: the vertical speed you plan for the descent, in feet per minute.

Press Enter again in the Desired Descent Rate field (&quot;Hit Enter Again to Calculate&quot;) and Varelo shows the distance from the fix, waypoint or airport at which the descent to the new altitude should start, together with the vertical speed, the altitude to lose and the time of descent.

Begin the descent a couple of miles or more before the top of descent: arriving early is better than arriving late.

After changing a single entry there is no need to cycle through the fields with Enter: press the Calculate button and Varelo recalculates.

To collect several calculations in one report, press &quot;Save to Disk&quot; after a calculation and see the Help menu of the Save to Disk window.

HEADINGS:
Clear All: empties all entry fields and results; Varelo keeps running.

Exit Don&apos;t Save: empties all fields and closes Varelo, so that it starts with blank fields next time.

File-&gt;Clear All: empties the entry fields; closing Varelo with empty fields saves no calculation, so it starts blank.

File-&gt;Exit, or the close box of the calculator window: closes Varelo and keeps the current entries for the next start.

MORE:
Profile on the menu bar, or F9, opens the descent planner for your entries: the descent as an airliner flies it, with its picture, a card of where to be on the way down and what a late descent needs. Press F1 there for its own help.

The Simulator menu links Varelo to X-Plane or FlightGear, on this computer or another: Take Entries (F5) fills the fields from the aircraft, and the planner follows the descent live.

File-&gt;Stay on Top (on at first) keeps the calculator in front of other programs. Turn it off to read the report in the text editor beside it.
</source>
        <translation>

Varelo hilft Ihnen zu bestimmen, wann der Sinkflug auf eine neue Höhe beginnen muss.

So geht es:
Jeden Wert eingeben und mit Enter zum nächsten Feld gehen:
  1. Sinkflugsteuerkurs (Descent Heading): der Steuerkurs, den Sie im Sinkflug fliegen.
  2. Windrichtung und Windgeschwindigkeit: der Wind im Sinkflug, oder in beiden 0, wenn Sie ohne Wind rechnen wollen.
  3. Angezeigte Fahrt (Indicated Air Speed): Ihre IAS im Sinkflug.
  4. Anfangshöhe (Varelo Altitude): die Höhe, in der der Sinkflug beginnt.
  5. Zielhöhe (Target Altitude): die Höhe, die Sie am Fix erreichen wollen.
  6. Gewünschte Sinkrate (Desired Descent Rate): die geplante Vertikalgeschwindigkeit im Sinkflug, in Fuß pro Minute.

Drücken Sie im Feld der gewünschten Sinkrate noch einmal Enter (&quot;Hit Enter Again to Calculate&quot;), und Varelo zeigt die Entfernung vor dem Fix, Wegpunkt oder Flugplatz, an der der Sinkflug auf die neue Höhe beginnen sollte, dazu die Vertikalgeschwindigkeit, die abzubauende Höhe und die Dauer des Sinkflugs.

Beginnen Sie den Sinkflug ein paar Meilen oder mehr vor dem Sinkflugbeginn: zu früh unten ist besser als zu spät.

Nach der Änderung eines einzelnen Werts müssen Sie nicht mit Enter durch alle Felder gehen: ein Klick auf die Schaltfläche Calculate, und Varelo rechnet neu.

Um mehrere Berechnungen in einem Bericht zu sammeln, nach einer Berechnung &quot;Speichern&quot; drücken und im Fenster Speichern das Menü Hilfe lesen.

MENÜS:
Alles löschen: leert alle Eingabefelder und Ergebnisse; Varelo läuft weiter.

Beenden ohne Speichern: leert alle Felder und schließt Varelo, so dass es beim nächsten Mal mit leeren Feldern startet.

Datei-&gt;Alles löschen: leert die Eingabefelder; wird Varelo mit leeren Feldern geschlossen, wird keine Berechnung gespeichert, und es startet leer.

Datei-&gt;Beenden, oder das Schließfeld des Rechnerfensters: schließt Varelo und behält die aktuellen Eingaben für den nächsten Start.

MEHR:
Profil in der Menüleiste, oder F9, öffnet den Sinkflugplaner für Ihre Eingaben: der Sinkflug, wie ein Verkehrsflugzeug ihn fliegt, mit Bild, einer Karte, wo Sie auf dem Weg nach unten sein sollten, und was ein später Sinkflug verlangt. F1 öffnet dort seine eigene Hilfe.

Das Menü Simulator verbindet Varelo mit X-Plane oder FlightGear, auf diesem oder einem anderen Rechner: Eingaben übernehmen (F5) füllt die Felder aus dem Flugzeug, und der Planer verfolgt den Sinkflug live.

Datei-&gt;Immer im Vordergrund (zu Beginn an) hält den Rechner vor anderen Programmen. Schalten Sie es aus, um den Bericht daneben im Texteditor zu lesen.
</translation>
    </message>
    <message>
        <source>You can change every caption of the calculator window into your own language, or simply re-word it.

At the very first start all captions are blank, and the two buttons at the top of the Setup window tell you how to create them: first click &quot;Click This Button to Create Labels&quot;, then &quot;Then Click this Button&quot;. From then on the buttons do their normal work.

The column on the left lists the default captions; the restore button creates them.

Type your own wording into the edit boxes on the right.

The write button (&quot;Write Label Changes to Disk&quot;) saves your changes. They take effect only after Varelo is restarted.

The restore button (&quot;Restore Labels to Default&quot;) puts all default captions back. Then click the write button, and the captions apply from the next start.
</source>
        <translation>Sie können jede Beschriftung des Rechnerfensters in Ihre eigene Sprache übersetzen oder einfach umformulieren.

Beim allerersten Start sind alle Beschriftungen leer, und die zwei Schaltflächen oben im Einrichtungsfenster zeigen, wie Sie sie anlegen: zuerst &quot;Beschriftungen hier anlegen&quot;, dann &quot;Dann hier klicken&quot;. Danach tun die Schaltflächen ihre normale Arbeit.

Die linke Spalte zeigt die Standardbeschriftungen; die Schaltfläche zum Wiederherstellen legt sie an.

Tragen Sie Ihre eigenen Texte in die Eingabefelder rechts ein.

Die Schaltfläche zum Schreiben (&quot;Write Label Changes to Disk&quot;) speichert Ihre Änderungen. Sie gelten erst nach einem Neustart von Varelo.

Die Schaltfläche zum Wiederherstellen (&quot;Restore Labels to Default&quot;) setzt alle Standardbeschriftungen zurück. Danach auf die Schaltfläche zum Schreiben klicken, und die Beschriftungen gelten ab dem nächsten Start.
</translation>
    </message>
    <message>
        <source>Your calculations can be saved in a text file named TOD_Report (TOD_Report.txt, in the folder Varelo was started in).

&quot;Create/Overwrite TOD File&quot; creates that file, or replaces an existing one, so that it holds only the new calculation.

&quot;Add to Existing TOD File&quot; creates the file if it does not exist yet, and otherwise adds the calculation at its end. Use it when you plan several descents.

Before each calculation you add, type a new title, such as the name of the waypoint or fix where that descent starts. The title stands above the calculation in the report and tells you which top of descent it belongs to.

&quot;Open TOD File in Notepad to View/Print&quot; opens the report in your desktop&apos;s text editor, from where you can print it.

The many small files in Varelo&apos;s folder hold the captions and the other values Varelo remembers. If one is deleted, Varelo does without it and makes it again by itself: the entries when Varelo closes, the captions when you write them in Setup. The report file is made only by the Create/Overwrite or the Add button.
</source>
        <translation>Ihre Berechnungen lassen sich in einer Textdatei namens TOD_Report speichern (TOD_Report.txt, im Ordner, in dem Varelo gestartet wurde).

&quot;TOD-Datei anlegen/überschreiben&quot; legt diese Datei an oder ersetzt eine vorhandene, so dass sie nur die neue Berechnung enthält.

&quot;An vorhandene TOD-Datei anhängen&quot; legt die Datei an, wenn es sie noch nicht gibt, und hängt sonst die Berechnung an ihr Ende an. Nutzen Sie das, wenn Sie mehrere Sinkflüge planen.

Geben Sie vor jeder Berechnung, die Sie anhängen, einen neuen Titel ein, etwa den Namen des Wegpunkts oder Fixes, an dem dieser Sinkflug beginnt. Der Titel steht im Bericht über der Berechnung und sagt Ihnen, zu welchem Sinkflugbeginn sie gehört. Der Bericht selbst bleibt englisch.

&quot;TOD-Datei im Editor öffnen (ansehen/drucken)&quot; öffnet den Bericht im Texteditor Ihres Desktops, aus dem Sie ihn drucken können.

Die vielen kleinen Dateien in Varelos Ordner enthalten die Beschriftungen und die anderen Werte, die Varelo sich merkt. Wird eine gelöscht, kommt Varelo ohne sie aus und legt sie selbst wieder an: die Eingaben, wenn Varelo geschlossen wird, die Beschriftungen, wenn Sie sie in der Einrichtung schreiben. Die Berichtsdatei entsteht nur durch die Schaltflächen Anlegen/Überschreiben oder Anhängen.
</translation>
    </message>
    <message>
        <source>Descent Help</source>
        <translation>Hilfe zum Sinkflug</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Help Setup Page</source>
        <translation>Hilfe zur Einrichtung</translation>
    </message>
    <message>
        <source>&amp;Return to Setup</source>
        <translation>&amp;Zurück zur Einrichtung</translation>
    </message>
    <message>
        <source>Varelo Setup Help </source>
        <translation>Hilfe zur Varelo-Einrichtung </translation>
    </message>
    <message>
        <source>Return to Setup Page</source>
        <translation>Zurück zur Einrichtung</translation>
    </message>
    <message>
        <source>Write to Disk Help</source>
        <translation>Hilfe zum Speichern</translation>
    </message>
    <message>
        <source>Write to Disk Help  </source>
        <translation>Hilfe zum Speichern  </translation>
    </message>
    <message>
        <source>Click to See Sample TOD Report</source>
        <translation>Beispiel eines TOD-Berichts zeigen</translation>
    </message>
    <message>
        <source>Return to Save TOD Page</source>
        <translation>Zurück zum Speichern</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Sample TOD Report  </source>
        <translation>Beispiel eines TOD-Berichts  </translation>
    </message>
    <message>
        <source>Descent Profile Help</source>
        <translation>Hilfe zum Sinkflugprofil</translation>
    </message>
</context>
</TS>
