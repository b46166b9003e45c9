#pragma once

// A value that moves in equal steps to a target over a fixed number of samples: the glides
// of the delay line, the smoothed gain and the rotor oscillators. Value is float or double,
// as each owner computes in its own precision. With landsOnTarget the last step sets the
// target exactly; without, the value keeps what the summed steps give.
//
// A plain aggregate, so that the per-sample kernels copy it and keep it in registers.
template <typename Value, bool landsOnTarget>
struct LinearRamp
{
    Value target {};
    Value current {};
    Value step {};
    int count = 0;
    int length = 0;

    // Sets off from the present value: the step is the distance divided by the length.
    void start()
    {
        step = (target - current) / (Value) length;
        count = 0;
    }

    // The same with the length's reciprocal worked out beforehand. A product can differ from
    // the quotient in the last bit, so each owner keeps the one it has always used.
    void start (Value inverseLength)
    {
        step = (target - current) * inverseLength;
        count = 0;
    }

    // At the target at once, with no steps pending.
    void settle()
    {
        current = target;
        step = Value {};
        count = length;
    }

    // One sample.
    void advance()
    {
        if (count < length)
        {
            ++count;
            current += step;
            if constexpr (landsOnTarget)
                if (count == length)
                    current = target;
        }
    }
};
