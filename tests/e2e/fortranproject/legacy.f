C     A fixed-form file.
      SUBROUTINE LEGACY(A,
     &                  B)
      INTEGER A, B
      CALL SCALE(A, B, 1)
      END
