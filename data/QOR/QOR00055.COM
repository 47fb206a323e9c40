 QORBASIC Help - Documentation (3 of 10): Labels at Work               qor00055 

 A loop with an IF block and a SELECT CASE inside, formatted with /D and
 2 columns in the Tenvik style, as the program writes it:

    DO WHILE NOT EOF(1) '{1}
      LINE INPUT #1, a$
      IF LEFT$(a$, 1) = "*" THEN '(1)

        SELECT CASE MID$(a$, 2, 1) '[1]

          CASE "Q" '[1]
            EXIT DO '{1}

          CASE ELSE '[1]
            PRINT a$

          END SELECT '[1]
        END IF '(1)
      LOOP '{1}

 The EXIT DO carries the number of the loop it leaves, {1}, and every CASE
 the number of its SELECT, [1]. The blank lines around the SELECT block
 are the program's own; Minimize/M leaves them out.
