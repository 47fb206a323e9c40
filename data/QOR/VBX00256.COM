 QORBASIC Help - BASICA (Language 6)                                   vbx00256 

 BASICA and the other line-numbered BASICs of DOS. Recorded as "`6".

 Every line of such a program is numbered, and numbered lines are written
 at the left margin: the number in a field of six characters, then the
 statement. Such a listing is therefore aligned, not indented. Statements
 joined by colons stay on their line.

 The files must be saved as text (SAVE "NAME",A). A file saved in the
 packed form is full of codes that are not text: the program warns that it
 looks binary and asks twice before it would format it.
