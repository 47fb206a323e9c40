  VERSION 2.00
  Begin Form Form1
    Caption = "Form1"
    Begin CommandButton Command1
      Caption = "OK"
      End
    Begin Timer Timer1
      End
    End
Sub Command1_Click ()
  If x Then
    Print "hi"
    End If
  End Sub

