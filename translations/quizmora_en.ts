<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CQuestionFileChecker</name>
    <message numerus="yes">
        <source>%1 does not fit its header on a %2 screen even on %n lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;category 2&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>
            <numerusform>%1 does not fit its header on a %2 screen even on %n line in smaller type: the room sees only &quot;%3&quot;</numerusform>
            <numerusform>%1 does not fit its header on a %2 screen even on %n lines in smaller type: the room sees only &quot;%3&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
</context>
</TS>
